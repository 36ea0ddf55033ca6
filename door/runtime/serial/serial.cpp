/*
 * Hands port operations to the driver that the flags in `serial_state` select, looking it up
 * afresh each time. `modem_status` notes the modem's lines there for the foreground, the driver's
 * waits and the UART's interrupt handler alike. When `line_dropped` finds the carrier gone it asks
 * for the end of the call, and `output_may_wait` then refuses further waiting.
 */
#include "door/runtime/serial/serial.h"

#include <algorithm>

#include "door/runtime/call_time.h"
#include "door/runtime/door_state.h"
#include "door/runtime/hooks.h"
#include "door/runtime/serial/port_driver.h"
#include "door/runtime/serial/uart_port.h"
#include "door/runtime/timer_watch.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/uart.h"

namespace door {
namespace {

constexpr int dtr_settle_seconds = 2;
constexpr std::string_view offhook_command = "ATH1\r";

}  // namespace

const PortDriver& port_driver() {
    if (serial_state.fossil_active) return fossil_driver;
    return serial_state.digiboard_active ? digiboard_driver : uart_driver;
}

void serial_open(int com_port) {
    serial_state.rts_hold = false;
    serial_state.xoff_held = false;
    serial_state.tx_overflows = 0;
    serial_state.ctrl_k_received = false;
    serial_state.carrier_watch = true;
    // The flags are reset first, because the driver's interrupts may change them as soon as the
    // port is open.
    if (!door_state.local_mode && !serial_state.port_active) port_driver().open(com_port);
    install_hooks();
}

void serial_close() {
    if (line_open()) {
        // Nothing but the timer watch ends the wait for a caller who takes no more output.
        timer_actions_resume();
        // The UART's `close` still drains its queue, so `port_active` falls and the hooks go only
        // afterwards.
        port_driver().close();
    }
    serial_state.port_active = false;
    remove_hooks();
    pc::enable_interrupts();
    speaker_off();
}

bool line_open() {
    return !door_state.local_mode && serial_state.port_active;
}

void serial_putc(char byte) {
    if (line_open()) port_driver().put_byte(byte);
}

void serial_puts(std::string_view text) {
    if (line_open()) port_driver().put_text(text);
    // Forgets a Ctrl-K that came while the abort was off, so that it cannot cut a text once the
    // abort is on.
    serial_state.ctrl_k_received = ctrl_k_pending();
}

void serial_send_direct(char byte) {
    port_driver().send_direct(byte);
}

int rx_count() {
    return port_driver().rx_count();
}

char rx_dequeue() {
    return port_driver().rx_dequeue();
}

void rx_purge() {
    port_driver().rx_purge();
}

int tx_free() {
    // With 2040 bytes pending, 2048 - 1 - 2040 leaves 7.
    return serial_state.port_active ? std::max(tx_ring_size - 1 - serial_state.tx_pending, 0) : 0;
}

int tx_count() {
    return port_driver().tx_count();
}

void tx_purge() {
    port_driver().tx_purge();
}

void wait_tx_drain() {
    serial_state.cts_low = !port_driver().drain();
}

void wait_thr_empty() {
    port_driver().wait_thr_empty();
}

bool output_may_wait() {
    if (door_state.exit_requested || serial_state.output_abandoned) return false;
    return !line_dropped();
}

bool line_dropped() {
    // With the watch off, the lines are not even read.
    if (!serial_state.carrier_watch || modem_status() != ModemStatus::no_carrier) return false;
    serial_state.cts_low = true;
    door_state.carrier_lost = true;
    request_exit();
    return true;
}

ModemStatus modem_status() {
    const std::uint8_t lines = door_state.local_mode ? 0 : port_driver().modem_lines();
    serial_state.cts_low = !(lines & pc::uart::msr_cts);
    serial_state.dsr_state = lines & pc::uart::msr_dsr;
    serial_state.dcd_state = lines & pc::uart::msr_dcd;

    // Without a carrier the result is still `ready` if the watch is off and CTS is on, so output
    // can go to a modem that has no call. The UART's handler asks this before each byte it sends,
    // so nothing here may wait.
    if (!serial_state.dcd_state && (serial_state.carrier_watch || serial_state.cts_low)) {
        return ModemStatus::no_carrier;
    }
    return serial_state.cts_low ? ModemStatus::no_cts : ModemStatus::ready;
}

bool carrier_present() {
    return port_driver().carrier_lines() & pc::uart::msr_dcd;
}

void raise_dtr() {
    port_driver().set_dtr(true);
}

void lower_dtr() {
    port_driver().set_dtr(false);
}

void modem_command(std::string_view command) {
    tx_flush();
    // A modem under command may have no carrier, which must not end the wait for its bytes. The
    // watch stays off until the next `serial_open`.
    serial_state.carrier_watch = false;
    serial_state.cts_wait_units = default_cts_wait_units;
    for (const char byte : command) {
        serial_send_direct(byte);
        // A direct byte bypasses the ring, so it should leave the UART before the next one is
        // written. Normally the UART's wait gives up after 5 * 5 idle passes of 55 ms, about 1.4
        // seconds.
        wait_tx_drain();
    }
}

void modem_offhook() {
    if (!serial_state.port_active) return;
    // Modems commonly hang up when DTR drops; the pauses give them time to do so and to take
    // commands again.
    lower_dtr();
    sleep_seconds(dtr_settle_seconds);
    raise_dtr();
    sleep_seconds(dtr_settle_seconds);
    modem_command(offhook_command);
}

void ctrl_k_abort_on() {
    serial_state.ctrl_k_abort = true;
    port_driver().watch_ctrl_k(true);
}

void ctrl_k_abort_off() {
    serial_state.ctrl_k_abort = false;
    serial_state.ctrl_k_received = false;
    port_driver().watch_ctrl_k(false);
}

bool ctrl_k_pending() {
    return serial_state.ctrl_k_abort && serial_state.ctrl_k_received;
}

}  // namespace door
