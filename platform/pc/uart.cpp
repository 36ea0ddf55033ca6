// The line has no baud rate here, so the transmitter is empty again as soon as it is written, and
// only CTS holds a driver back. No byte is ever overrun or garbled, so there are no line errors.
#include "platform/pc/uart.h"

#include <array>

#include "platform/pc/line.h"
#include "platform/pc/wiring.h"

namespace pc::uart {
namespace {

constexpr int scratch = 7;
constexpr int register_count = 8;
constexpr std::size_t fifo_size = 16;
constexpr std::array<std::size_t, 4> trigger_levels = {1, 4, 8, 14};

constexpr std::uint8_t ier_all = 0x0F;
constexpr std::uint8_t iir_fifo_enabled = 0xC0;
constexpr int fcr_trigger_shift = 6;
constexpr std::uint8_t lcr_eight_data_bits = 0x03;
constexpr std::uint8_t mcr_all = 0x1F;
constexpr std::uint8_t lsr_shift_register_empty = 0x40;
constexpr int msr_change_shift = 4;  // from a modem line's bit to the bit that tells of its change

struct Uart {
    Chip chip = Chip::with_fifo;
    std::optional<std::uint16_t> base;
    int irq = 0;
    bool irq_raised = false;

    std::uint8_t interrupt_enable = 0;
    std::uint8_t fifo_control = 0;
    std::uint8_t line_control = lcr_eight_data_bits;
    std::uint8_t modem_control = mcr_dtr | mcr_rts;
    std::uint8_t scratch_pad = 0;

    bool transmitter_emptied = false;
    std::uint8_t modem_lines = 0;
    std::uint8_t modem_changes = 0;
    bool modem_change_identified = false;
} state;

bool enabled(std::uint8_t interrupt) {
    return (state.interrupt_enable & interrupt) != 0;
}

bool fifo_enabled() {
    return (state.fifo_control & fcr_enable) != 0;
}

// The receiver works only while its interrupt is enabled. So a driver that starts by clearing the
// receive buffer loses nothing typed ahead, and a closed port leaves the bytes on the host.
bool data_ready() {
    return enabled(ier_received) && !line::input().empty();
}

void update_receiver() {
    line::set_read_ahead(!enabled(ier_received) ? 0 : fifo_enabled() ? fifo_size : 1);
}

// Bytes below the trigger level have timed out already: no more are on their way.
std::uint8_t receive_cause() {
    const std::size_t trigger = trigger_levels[state.fifo_control >> fcr_trigger_shift];
    return line::input().size() < trigger ? iir_received | iir_fifo_timeout : iir_received;
}

bool transmitter_interrupts() {
    return enabled(ier_transmitter_empty) && state.transmitter_emptied;
}

bool modem_interrupts() {
    return enabled(ier_modem_status) && state.modem_changes != 0;
}

std::uint8_t most_urgent_cause() {
    if (data_ready()) return receive_cause();
    if (transmitter_interrupts()) return iir_transmitter_empty;
    if (modem_interrupts()) return iir_modem_status;
    return iir_nothing_pending;
}

void update_irq() {
    const bool raised = (state.modem_control & mcr_out2) != 0 &&
                        (data_ready() || transmitter_interrupts() || modem_interrupts());
    if (raised == state.irq_raised) return;
    state.irq_raised = raised;
    raised ? pic::raise(state.irq) : pic::lower(state.irq);
}

void update_modem_lines() {
    const std::uint8_t lines = modem_status_bits();
    if (lines == state.modem_lines) return;
    state.modem_changes |= (lines ^ state.modem_lines) >> msr_change_shift;
    state.modem_lines = lines;
    state.modem_change_identified = false;
}

std::uint8_t read_data() {
    if (!data_ready()) return 0;
    const auto byte = static_cast<std::uint8_t>(line::take_byte());
    notice_line();
    return byte;
}

std::uint8_t identify_interrupt() {
    const std::uint8_t cause = most_urgent_cause();
    if (cause == iir_transmitter_empty) state.transmitter_emptied = false;
    if (cause == iir_modem_status) state.modem_change_identified = true;
    update_irq();
    return fifo_enabled() ? cause | iir_fifo_enabled : cause;
}

std::uint8_t line_status() {
    return lsr_transmitter_empty | lsr_shift_register_empty | (data_ready() ? lsr_data_ready : 0);
}

// A change that is to interrupt stays until the driver has seen it in the IIR. A tick and a rising
// CTS often come together here, and the timer's carrier test would swallow the one interrupt that
// restarts the transmitter.
std::uint8_t read_modem_status() {
    const std::uint8_t status = state.modem_lines | state.modem_changes;
    if (state.modem_changes != 0 && (state.modem_change_identified || !enabled(ier_modem_status))) {
        state.modem_changes = 0;
        update_irq();
    }
    return status;
}

void write_data(std::uint8_t byte) {
    line::send(static_cast<char>(byte));
    state.transmitter_emptied = true;
    notice_line();
}

void write_interrupt_enable(std::uint8_t value) {
    if (!enabled(ier_transmitter_empty)) state.transmitter_emptied = true;
    state.interrupt_enable = value & ier_all;
    update_receiver();
    update_irq();
}

void write_fifo_control(std::uint8_t value) {
    const bool enable = state.chip == Chip::with_fifo && (value & fcr_enable) != 0;
    state.fifo_control = enable ? value : 0;
    update_receiver();
}

void write_modem_control(std::uint8_t value) {
    state.modem_control = value & mcr_all;
    line::set_controls((value & mcr_dtr) != 0, (value & mcr_rts) != 0);
    update_irq();
}

}  // namespace

void fit(Chip chip) {
    state.chip = chip;
}

void connect(std::uint16_t base, int irq) {
    if (state.irq_raised) pic::lower(state.irq);
    state.irq_raised = false;
    state.base = base;
    state.irq = irq;
    line::refresh_status();
    notice_line();
}

std::optional<int> register_at(std::uint16_t port) {
    if (!state.base || port < *state.base || port >= *state.base + register_count) return {};
    return port - *state.base;
}

std::uint8_t read_register(int offset) {
    switch (offset) {
        case data: return read_data();
        case ier: return state.interrupt_enable;
        case iir: return identify_interrupt();
        case lcr: return state.line_control;
        case mcr: return state.modem_control;
        case lsr: return line_status();
        case msr: return read_modem_status();
        default: return state.scratch_pad;
    }
}

void write_register(int offset, std::uint8_t value) {
    switch (offset) {
        case data: write_data(value); break;
        case ier: write_interrupt_enable(value); break;
        case fcr: write_fifo_control(value); break;
        case lcr: state.line_control = value; break;
        case mcr: write_modem_control(value); break;
        case scratch: state.scratch_pad = value; break;
    }
}

void notice_line() {
    update_modem_lines();
    update_irq();
}

std::uint8_t modem_status_bits() {
    return (line::clear_to_send() ? msr_cts : 0) | (line::data_set_ready() ? msr_dsr : 0) |
           (line::carrier() ? msr_dcd : 0);
}

}  // namespace pc::uart
