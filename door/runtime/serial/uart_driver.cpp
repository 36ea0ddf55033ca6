// The foreground of the UART driver. Speed and line format stay as the board has set them.

#include <algorithm>
#include <chrono>

#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"
#include "door/runtime/serial/port_driver.h"
#include "door/runtime/serial/uart_port.h"

namespace door {
namespace {

namespace uart = pc::uart;

struct ComPort {
    std::uint16_t base;
    int irq;
};

// From COM1.
constexpr std::array<ComPort, 4> com_ports = {{{0x3F8, 4}, {0x2F8, 3}, {0x3E8, 4}, {0x2E8, 3}}};

constexpr std::chrono::milliseconds cts_wait_unit{55};
constexpr int max_cts_wait_count = 5;

std::uint8_t saved_line_control = 0;

// Taking the port and giving it back.

void detect_fifo() {
    uart_out(uart::fcr, uart::fcr_enable | uart::fcr_trigger_at_14);
    serial_state.tx_burst = uart_in(uart::iir) & uart::iir_fifo_working ? fifo_burst : 1;
}

void quiet_uart() {
    uart_out(uart::ier, 0);
    uart_in(uart::data);
}

void select_com_port(int com_port) {
    if (!serial_state.port_override) {
        if (com_port < 1 || com_port > std::ssize(com_ports)) return;
        serial_state.uart_base = com_ports[com_port - 1].base;
        serial_state.irq = com_ports[com_port - 1].irq;
    }
    uart::connect(serial_state.uart_base, serial_state.irq);
    raise_dtr();

    serial_state.port_active = carrier_present();
    if (serial_state.port_active) return;
    door_state.carrier_lost = true;
    request_exit();
    lower_dtr();
}

void open_uart(int com_port) {
    const pc::InterruptsOff interrupts_off;
    select_com_port(com_port);
    if (!serial_state.port_active) return;
    saved_line_control = uart_in(uart::lcr);
    take_irq();
    uart_init();
}

// DTR stays on, so that the board still has its caller.
void close_uart() {
    serial_state.cts_wait_units = std::max(serial_state.tx_pending, 1);
    wait_tx_drain();

    const pc::InterruptsOff interrupts_off;
    quiet_uart();
    if (serial_state.tx_burst == fifo_burst) {
        uart_out(uart::fcr, uart::fcr_enable);
        uart_out(uart::fcr, 0);
    }
    uart_out(uart::lcr, saved_line_control);
    uart_out(uart::mcr, door_state.carrier_lost ? mcr_rts_off : mcr_rts_on);
    release_irq();
}

// Sending.

// The ring is filled from its start, and wraps only when it has run empty.
bool tx_ring_refuses() {
    return serial_state.tx_write_pos == tx_ring_size - 1 && serial_state.tx_pending > 0;
}

// Queues as much as the ring takes, sets the transmitter going, and gives back the rest.
std::string_view tx_enqueue(std::string_view text) {
    SerialState& state = serial_state;
    const pc::InterruptsOff interrupts_off;
    for (; !text.empty() && !tx_ring_refuses(); text.remove_prefix(1)) {
        state.tx_ring[state.tx_write_pos] = text.front();
        state.tx_write_pos = (state.tx_write_pos + 1) % tx_ring_size;
        ++state.tx_pending;
    }
    if (!text.empty()) ++state.tx_overflows;
    start_transmitter();
    return text;
}

void tx_kick() {
    if (serial_state.tx_pending > 0 && serial_state.ier_shadow != ier_sending) start_transmitter();
}

// False when the rest of the text is not wanted any more.
bool wait_for_room() {
    while (tx_ring_refuses()) {
        poll_during_output();
        if (!output_may_wait()) return false;
        tx_kick();
        if (tx_ring_refuses()) pc::wait_for_interrupt();
    }
    serial_state.tx_overflows = 0;
    return true;
}

void put_text(std::string_view text) {
    while (!text.empty() && !ctrl_k_pending()) {
        text = tx_enqueue(text);
        if (!text.empty() && !wait_for_room()) return;
    }
}

void send_direct(char byte) {
    const pc::InterruptsOff interrupts_off;
    uart_out(uart::data, static_cast<std::uint8_t>(byte));
}

bool thr_empty() {
    return uart_in(uart::lsr) & uart::lsr_transmitter_empty;
}

void wait_for_empty_thr() {
    while (!thr_empty() && !serial_state.output_abandoned) pc::wait_for_interrupt();
}

// The inactivity limit does not end it: a caller who still takes bytes is to read why the call
// ends. Only a hang-up, or an end that is asked for meanwhile, does.
bool drain_is_over() {
    if (serial_state.carrier_watch && door_state.carrier_lost) return true;
    tx_kick();
    if (serial_state.tx_pending == 0 && thr_empty()) return true;
    poll_during_output();
    return door_state.exit_requested || line_dropped();
}

// Gives up after five passes in which nothing has moved; after the inactivity limit, as soon as
// nothing moves at all, since that caller has stopped reading long ago.
bool drain() {
    const int patience =
        serial_state.output_abandoned ? 1 : max_cts_wait_count * serial_state.cts_wait_units;
    for (int idle_units = 0; !drain_is_over(); ++idle_units) {
        if (idle_units >= patience) return false;
        const int pending_before = serial_state.tx_pending;
        pc::delay(cts_wait_unit);
        if (serial_state.tx_pending < pending_before) idle_units = 0;
    }
    return true;
}

// Receiving.

void end_rts_hold() {
    if (!serial_state.rts_hold) return;
    serial_state.rts_hold = false;
    if (serial_state.port_active) update_rts();
}

char dequeue_byte() {
    SerialState& state = serial_state;
    const pc::InterruptsOff interrupts_off;
    if (state.rx_pending == 0) return 0;
    const char byte = state.rx_ring[state.rx_read_pos];
    state.rx_read_pos = (state.rx_read_pos + 1) % rx_ring_size;
    if (--state.rx_pending <= rx_low_water) end_rts_hold();
    return byte;
}

void purge_received() {
    const pc::InterruptsOff interrupts_off;
    serial_state.rx_write_pos = 0;
    serial_state.rx_read_pos = 0;
    serial_state.rx_pending = 0;
    end_rts_hold();
}

// The modem.

void set_dtr(bool on) {
    if (on) {
        uart_init();
    } else {
        uart_out(uart::mcr, uart_in(uart::mcr) & ~mcr_rts_on);
    }
    serial_state.dtr_state = on;
}

std::uint8_t read_msr() {
    return uart_in(uart::msr);
}

std::uint8_t modem_lines() {
    update_rts();
    serial_state.dtr_state = true;
    return read_msr();
}

}  // namespace

void uart_init() {
    const pc::InterruptsOff interrupts_off;
    quiet_uart();
    uart_in(uart::msr);
    uart_in(uart::lsr);
    detect_fifo();
    stop_transmitter();
    update_rts();
}

constexpr PortDriver uart_driver = {
    .open = open_uart,
    .close = close_uart,
    .put_byte =
        [](char byte) {
            tx_enqueue({&byte, 1});
        },
    .put_text = put_text,
    .send_direct = send_direct,
    .tx_count = [] { return serial_state.tx_pending; },
    .tx_purge = tx_flush,
    .rx_count = [] { return serial_state.rx_pending; },
    .rx_dequeue = dequeue_byte,
    .rx_purge = purge_received,
    .set_dtr = set_dtr,
    .modem_lines = modem_lines,
    .carrier_lines = read_msr,
    .timer_carrier_lines = read_msr,
    .drain = drain,
    .wait_thr_empty = wait_for_empty_thr,
};

}  // namespace door
