// The UART's interrupt handler, which fills one ring and empties the other.

#include "door/runtime/serial/uart_port.h"
#include "door/runtime/timer_watch.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/pic.h"

namespace door {
namespace {

namespace pic = pc::pic;
namespace uart = pc::uart;

constexpr char ctrl_k = pc::key::ctrl('K');
constexpr char xoff = pc::key::ctrl('S');

// The IRQ.

// As `take_irq` found them.
struct SavedIrq {
    pc::InterruptHandler handler = nullptr;
    std::uint8_t master_mask = 0;
    std::uint8_t slave_mask = 0;
} saved;

bool irq_on_slave() {
    return serial_state.irq >= pic::irqs_per_controller;
}

// The master sees every IRQ of the slave as the cascade.
int master_line() {
    return irq_on_slave() ? pic::cascade_irq : serial_state.irq;
}

int slave_line() {
    return serial_state.irq - pic::irqs_per_controller;
}

std::uint8_t irq_vector() {
    return static_cast<std::uint8_t>(irq_on_slave() ? pic::slave_first_vector + slave_line()
                                                    : pic::master_first_vector + master_line());
}

// Gives one line the bit that it has in `mask`; the other lines keep theirs.
void set_mask_bit(std::uint16_t mask_port, int line, std::uint8_t mask) {
    const int bit = 1 << line;
    pc::port_out(mask_port,
                 static_cast<std::uint8_t>((pc::port_in(mask_port) & ~bit) | (mask & bit)));
}

void set_irq_masks(std::uint8_t master_mask, std::uint8_t slave_mask) {
    if (irq_on_slave()) set_mask_bit(pic::slave_mask_port, slave_line(), slave_mask);
    set_mask_bit(pic::master_mask_port, master_line(), master_mask);
}

void send_eoi(std::uint16_t command_port, int line) {
    pc::port_out(command_port, static_cast<std::uint8_t>(pic::specific_eoi + line));
}

void end_interrupt() {
    send_eoi(pic::master_command_port, master_line());
    if (irq_on_slave()) send_eoi(pic::slave_command_port, slave_line());
}

// Receiving.

void rts_on() {
    uart_out(uart::mcr, mcr_rts_on);
}

void rts_off() {
    uart_out(uart::mcr, mcr_rts_off);
}

// Bytes that were under way when RTS dropped still find room. Only a full ring loses its oldest.
void store_byte(char byte) {
    SerialState& state = serial_state;
    if (state.rx_pending >= rx_ring_size - 1) {
        state.rx_read_pos = (state.rx_read_pos + 1) % rx_ring_size;
        --state.rx_pending;
    }
    state.rx_ring[state.rx_write_pos] = byte;
    state.rx_write_pos = (state.rx_write_pos + 1) % rx_ring_size;
    ++state.rx_pending;
    state.rts_hold = state.rx_pending >= rx_high_water;
}

// Ctrl-K, XOFF and whatever byte follows an XOFF are meant for the driver, and are not stored.
void accept_byte(char byte) {
    SerialState& state = serial_state;
    state.ctrl_k_received = byte == ctrl_k;
    if (byte == ctrl_k) {
        if (!state.ctrl_k_abort) return;
        stop_transmitter();
        tx_flush();
    } else if (byte == xoff) {
        state.xoff_held = true;
    } else if (state.xoff_held || state.tx_restart) {
        state.tx_restart = state.xoff_held;
        state.xoff_held = false;
    } else {
        store_byte(byte);
    }
}

void rx_service() {
    if (!(uart_in(uart::lsr) & uart::lsr_data_ready)) return;
    accept_byte(static_cast<char>(uart_in(uart::data)));
    reset_inactivity();
    update_rts();
}

// Transmitting.

void tx_service() {
    SerialState& state = serial_state;
    int sent = 0;
    while (sent < state.tx_burst && state.tx_pending > 0 && !state.xoff_held &&
           modem_status() == ModemStatus::ready) {
        uart_out(uart::data, static_cast<std::uint8_t>(state.tx_ring[state.tx_read_pos]));
        state.tx_read_pos = (state.tx_read_pos + 1) % tx_ring_size;
        --state.tx_pending;
        ++sent;
    }
    if (sent == state.tx_burst) {
        state.tx_active = true;
    } else {
        stop_transmitter();
    }
}

void transmit_check() {
    if (serial_state.ier_shadow != ier_sending) return;
    if (!(uart_in(uart::lsr) & uart::lsr_transmitter_empty)) return;
    if (uart_in(uart::msr) & uart::msr_cts) {
        tx_service();
    } else {
        stop_transmitter();
    }
}

// The causes.

void serve_modem_status() {
    if (!(uart_in(uart::msr) & uart::msr_cts)) {
        stop_transmitter();
        return;
    }
    start_transmitter();
    if (serial_state.xoff_held) {
        serial_state.xoff_held = false;
        serial_state.tx_restart = true;
    }
    transmit_check();
}

// Reading the registers is all that an error needs.
void serve_line_status() {
    if (uart_in(uart::lsr) & uart::lsr_errors) uart_in(uart::msr);
}

void serve_receiver() {
    rx_service();
    while (serial_state.tx_restart) {
        serial_state.tx_restart = false;
        start_transmitter();
        transmit_check();
        rx_service();
    }
}

void serve(std::uint8_t cause) {
    switch (cause) {
        case uart::iir_line_status: serve_line_status(); return;
        case uart::iir_modem_status: serve_modem_status(); break;
        case uart::iir_transmitter_empty: transmit_check(); break;
    }
    serve_receiver();
}

void uart_handler(pc::Registers&) {
    for (auto iir = uart_in(uart::iir); !(iir & uart::iir_nothing_pending);
         iir = uart_in(uart::iir)) {
        serve(iir & uart::iir_cause_mask);
    }
    pc::disable_interrupts();
    end_interrupt();

    // The controller sees edges only: a cause that has come meanwhile must make a new one.
    uart_out(uart::ier, 0);
    uart_out(uart::ier, serial_state.ier_shadow);
}

}  // namespace

// A caller who has sent XOFF must be heard even while the ring is nearly full: the foreground is
// waiting for the byte that releases the output, and reads nothing until then.
void update_rts() {
    if (serial_state.rts_hold && !serial_state.xoff_held) {
        rts_off();
    } else {
        rts_on();
    }
}

void start_transmitter() {
    const pc::InterruptsOff interrupts_off;
    serial_state.ier_shadow = ier_sending;
    uart_out(uart::ier, 0);
    uart_out(uart::ier, ier_sending);
}

void stop_transmitter() {
    serial_state.tx_active = false;
    serial_state.ier_shadow = ier_listening;
    uart_out(uart::ier, ier_listening);
}

void tx_flush() {
    const pc::InterruptsOff interrupts_off;
    serial_state.tx_pending = 0;
    serial_state.tx_write_pos = 0;
    serial_state.tx_read_pos = 0;
    serial_state.tx_active = false;
}

void take_irq() {
    saved = {pc::get_int_vector(irq_vector()), pc::port_in(pic::master_mask_port),
             pc::port_in(pic::slave_mask_port)};
    pc::set_int_vector(irq_vector(), uart_handler);
    set_irq_masks(0, 0);
    end_interrupt();
}

void release_irq() {
    set_irq_masks(saved.master_mask, saved.slave_mask);
    pc::set_int_vector(irq_vector(), saved.handler);
}

}  // namespace door
