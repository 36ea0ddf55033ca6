// FOSSIL and DigiBoard ports. Their drivers queue the bytes and mind the flow themselves.

#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"
#include "door/runtime/serial/port_driver.h"
#include "door/runtime/serial/serial.h"
#include "door/runtime/timer_watch.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/port_drivers.h"

namespace door {
namespace {

namespace fossil = pc::fossil;
namespace digiboard = pc::digiboard;

// What the two have in common.

static_assert(fossil::send == digiboard::send && fossil::receive == digiboard::receive &&
              fossil::status == digiboard::status);

pc::Registers call_driver_with(unsigned ax) {
    pc::Registers registers;
    registers.set_ax(ax);
    registers.set_dx(static_cast<unsigned>(door_state.com_port));
    return pc::call_interrupt(pc::serial_vector, registers);
}

pc::Registers call_driver(std::uint8_t function, std::uint8_t argument = 0) {
    return call_driver_with(function << 8 | argument);
}

bool offer_byte(char byte) {
    return !(call_driver(fossil::send, static_cast<std::uint8_t>(byte)).ah & pc::driver_timed_out);
}

void send_once(char byte) {
    offer_byte(byte);
}

// The driver sleeps for a while before it refuses a byte, so this does not spin.
void send_text(std::string_view text) {
    for (const char byte : text) {
        while (!offer_byte(byte)) {
            poll_during_output();
            if (!output_may_wait()) return;
        }
    }
}

char receive_byte() {
    const auto byte = static_cast<char>(call_driver(fossil::receive).al);
    reset_inactivity();
    return byte;
}

std::uint8_t modem_lines() {
    return call_driver(fossil::status).al;
}

// FOSSIL.

std::uint16_t fossil_init_function = fossil::initialise;

bool initialise_fossil() {
    serial_state.port_active = call_driver_with(fossil_init_function).ax() == fossil::signature;
    return serial_state.port_active;
}

void close_fossil() {
    call_driver(fossil::drain_output);
    call_driver_with(fossil_init_function + fossil::deinitialise_step);
}

void set_fossil_dtr(bool on) {
    call_driver(fossil::set_dtr, on);
    serial_state.dtr_state = on;
}

void poll_fossil_ctrl_k() {
    serial_state.ctrl_k_received = call_driver(fossil::ctrl_k_check).ax() != 0;
    if (serial_state.ctrl_k_received) call_driver(fossil::ctrl_k_check, fossil::stop_transmitter);
}

// DigiBoard.

constexpr std::string_view digiboard_name = "DIGI";

// The room for output while nothing is queued.
int digi_tx_level = 0;

int digiboard_room() {
    return static_cast<std::int16_t>(call_driver(digiboard::output_room).ax());
}

void open_digiboard() {
    call_driver_with(digiboard::open_port);
    call_driver(digiboard::clear_buffers);
    digi_tx_level = digiboard_room();
    serial_state.port_active = true;
}

void close_digiboard() {
    while (digiboard_room() < digi_tx_level && output_may_wait()) pc::wait_for_interrupt();
}

void put_digiboard_byte(char byte) {
    if (call_driver(digiboard::status).ah & pc::driver_has_room) send_once(byte);
}

void set_digiboard_dtr(bool on) {
    call_driver(on ? digiboard::raise_dtr : digiboard::lower_dtr);
    serial_state.dtr_state = modem_lines() & digiboard::status_dtr;
}

}  // namespace

bool detect_fossil() {
    if (!initialise_fossil()) {
        fossil_init_function = fossil::initialise_old;
        initialise_fossil();
    }
    serial_state.fossil_active = serial_state.port_active;
    return serial_state.fossil_active;
}

bool detect_digiboard() {
    if (!call_driver_with(digiboard::identify).text.starts_with(digiboard_name)) return false;
    open_digiboard();
    serial_state.digiboard_active = true;
    return true;
}

constexpr PortDriver fossil_driver = {
    .open = [](int) { initialise_fossil(); },
    .close = close_fossil,
    .put_byte =
        [](char byte) {
            send_text({&byte, 1});
        },
    .put_text = send_text,
    .send_direct = send_once,
    .tx_count = [] { return 0; },
    .tx_purge = [] {},
    .rx_count = []() -> int { return call_driver(fossil::peek).ax() != fossil::nothing_waiting; },
    .rx_dequeue = receive_byte,
    .rx_purge = [] { call_driver(fossil::purge_input); },
    .set_dtr = set_fossil_dtr,
    .modem_lines = modem_lines,
    .carrier_lines = modem_lines,
    .timer_carrier_lines = modem_lines,
    .watch_ctrl_k =
        [](bool on) { call_driver(fossil::ctrl_k_check, on ? fossil::watch_ctrl_k : 0); },
    .poll_ctrl_k = poll_fossil_ctrl_k,
};

constexpr PortDriver digiboard_driver = {
    .open = [](int) { open_digiboard(); },
    .close = close_digiboard,
    .put_byte = put_digiboard_byte,
    .put_text = send_text,
    .send_direct = send_once,
    .tx_count = digiboard_room,
    .tx_purge = [] { call_driver(digiboard::purge_output); },
    .rx_count = []() -> int { return call_driver(digiboard::input_count).ax(); },
    .rx_dequeue = receive_byte,
    .rx_purge = [] { call_driver(digiboard::purge_input); },
    .set_dtr = set_digiboard_dtr,
    .modem_lines = modem_lines,
    .carrier_lines = [] { return call_driver(digiboard::modem_status).al; },
    .timer_carrier_lines = [] { return call_driver_with(digiboard::timer_modem_status).al; },
};

}  // namespace door
