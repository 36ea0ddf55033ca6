#include "platform/pc/port_drivers.h"

#include <string_view>
#include <utility>

#include "platform/pc/keyboard.h"
#include "platform/pc/line.h"
#include "platform/pc/uart.h"
#include "platform/pc/wiring.h"

namespace pc {
namespace {

constexpr std::size_t receive_buffer_size = 256;
constexpr std::string_view digiboard_name = "DIGI port driver";

enum class Driver { none, fossil, digiboard };

struct Drivers {
    PortDrivers loaded;
    Driver serving = Driver::none;
    bool fossil_open = false;
    bool watching_ctrl_k = false;
    bool ctrl_k_seen = false;
} state;

// What both drivers do alike

bool has_room() {
    return line::unsent() < line::block_size;
}

void report_status(Registers& registers) {
    registers.ah =
        (has_room() ? driver_has_room : 0) | (line::input().empty() ? 0 : uart::lsr_data_ready);
    registers.al = uart::modem_status_bits();
}

void send(Registers& registers) {
    if (!has_room()) wait_for_interrupt();
    const bool taken = has_room();
    if (taken) line::send(static_cast<char>(registers.al));
    report_status(registers);
    if (!taken) registers.ah |= driver_timed_out;
}

void receive(Registers& registers) {
    registers.set_ax(static_cast<std::uint8_t>(line::take_byte()));
}

void set_dtr(bool raised) {
    line::set_controls(raised, true);
}

// FOSSIL

bool is_fossil_initialise(unsigned ax) {
    return state.loaded.fossil && (ax == fossil::initialise_old ||
                                   (ax == fossil::initialise && !state.loaded.fossil_is_old));
}

void set_fossil_flags(std::uint8_t flags) {
    state.watching_ctrl_k = (flags & fossil::watch_ctrl_k) != 0;
    line::hold_output((flags & fossil::stop_transmitter) != 0);
}

void open_fossil(bool open) {
    state.fossil_open = open;
    state.ctrl_k_seen = false;
    set_fossil_flags(0);
    line::set_read_ahead(open ? receive_buffer_size : 0);
    line::refresh_status();
}

void take_out_ctrl_k() {
    const auto is_abort_key = [](char byte) {
        return byte == key::ctrl('C') || byte == key::ctrl('K');
    };
    if (std::erase_if(line::input(), is_abort_key) > 0) state.ctrl_k_seen = true;
}

void peek(Registers& registers) {
    const std::string& input = line::input();
    registers.set_ax(input.empty() ? fossil::nothing_waiting
                                   : static_cast<std::uint8_t>(input.front()));
}

void check_ctrl_k(Registers& registers) {
    set_fossil_flags(registers.al);
    registers.set_ax(std::exchange(state.ctrl_k_seen, false));
}

void drain_fossil() {
    line::hold_output(false);
    drain_line();
}

void serve_open_fossil(Registers& registers) {
    if (state.watching_ctrl_k) take_out_ctrl_k();
    switch (registers.ah) {
        case fossil::send: send(registers); break;
        case fossil::receive: receive(registers); break;
        case fossil::status: report_status(registers); break;
        case fossil::set_dtr: set_dtr(registers.al != 0); break;
        case fossil::drain_output: drain_fossil(); break;
        case fossil::purge_input: line::input().clear(); break;
        case fossil::peek: peek(registers); break;
        case fossil::ctrl_k_check: check_ctrl_k(registers); break;
    }
}

void serve_fossil(Registers& registers) {
    if (is_fossil_initialise(registers.ax())) {
        open_fossil(true);
        set_dtr(true);
        registers.set_ax(fossil::signature);
    } else if (is_fossil_initialise(registers.ax() - fossil::deinitialise_step)) {
        open_fossil(false);
    } else if (state.fossil_open) {
        serve_open_fossil(registers);
    }
}

// DigiBoard

// The receiver starts with the first question about input. Clearing the buffers, which follows
// opening, thus loses nothing that was typed ahead.
void open_digiboard() {
    line::set_read_ahead(0);
    line::refresh_status();
    set_dtr(true);
}

void count_input(Registers& registers) {
    line::set_read_ahead(receive_buffer_size);
    safe_point();
    registers.set_ax(static_cast<unsigned>(line::input().size()));
}

void report_output_room(Registers& registers) {
    line::flush();
    registers.set_ax(static_cast<unsigned>(line::block_size - line::unsent()));
}

void report_digiboard_status(Registers& registers) {
    report_status(registers);
    if (line::data_terminal_ready()) registers.al |= digiboard::status_dtr;
}

void clear_buffers() {
    line::input().clear();
    line::discard_output();
}

void serve_digiboard(Registers& registers) {
    switch (registers.ax()) {
        case digiboard::identify: registers.text = digiboard_name; return;
        case digiboard::open_port: open_digiboard(); return;
        case digiboard::timer_modem_status: report_status(registers); return;
    }
    switch (registers.ah) {
        case digiboard::send: send(registers); break;
        case digiboard::receive: receive(registers); break;
        case digiboard::status: report_digiboard_status(registers); break;
        case digiboard::clear_buffers: clear_buffers(); break;
        case digiboard::input_count: count_input(registers); break;
        case digiboard::lower_dtr: set_dtr(false); break;
        case digiboard::modem_status: report_status(registers); break;
        case digiboard::purge_input: line::input().clear(); break;
        case digiboard::purge_output: line::discard_output(); break;
        case digiboard::output_room: report_output_room(registers); break;
        case digiboard::raise_dtr: set_dtr(true); break;
    }
}

// The vector

Driver detected_by(unsigned ax) {
    if (is_fossil_initialise(ax)) return Driver::fossil;
    if (ax == digiboard::identify && state.loaded.digiboard) return Driver::digiboard;
    return Driver::none;
}

void serve(Registers& registers) {
    if (state.serving == Driver::none) state.serving = detected_by(registers.ax());
    if (state.serving == Driver::fossil) serve_fossil(registers);
    if (state.serving == Driver::digiboard) serve_digiboard(registers);
}

}  // namespace

void load_port_drivers(PortDrivers drivers) {
    state = {.loaded = drivers};
    set_int_vector(serial_vector, serve);
}

}  // namespace pc
