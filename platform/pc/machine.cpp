#include "platform/pc/machine.h"

#include <cstdlib>

#include "platform/host/descriptor.h"
#include "platform/host/line.h"
#include "platform/host/signals.h"
#include "platform/host/terminal.h"
#include "platform/pc/display.h"
#include "platform/pc/line.h"
#include "platform/pc/port_drivers.h"
#include "platform/pc/wiring.h"

namespace pc {
namespace {

using keyboard::Source;

bool has_screen = false;
Source key_source = Source::none;

// The door's keys can open a shell, so they come from a terminal that shows its screen, or not at
// all.
Source find_key_source(Role role) {
    if (role == Role::door && !has_screen) return Source::none;
    if (host::input_is_terminal()) return Source::terminal;
    return role == Role::utility ? Source::redirected : Source::none;
}

void take_terminal() {
    if (key_source == Source::terminal) host::take_terminal();
    if (has_screen) display::switch_on();
}

void give_back_terminal() {
    flush_plain_output();
    display::switch_off();
    drain_terminal();
    host::give_back_terminal();
}

void load_bios() {
    set_int_vector(video_vector, video::bios);
    set_int_vector(keyboard_vector, keyboard::bios);
    load_port_drivers({});
    timer::start();
}

void power_off() {
    drain_line();
    host::give_back_line();
    give_back_terminal();
}

}  // namespace

void power_on(Role role) {
    host::fill_standard_descriptors();
    host::catch_signals();
    if (role == Role::door) host::take_line();
    line::refresh_status();

    has_screen = host::output_is_terminal() && !(role == Role::door && host::in_background());
    key_source = find_key_source(role);
    keyboard::attach(key_source);
    take_terminal();

    load_bios();
    std::atexit(power_off);
}

bool screen_visible() {
    return display::is_on();
}

TerminalLoan::TerminalLoan() {
    heed_ctrl_c(false);
    keyboard::suspend(true);
    flush_output();
    give_back_terminal();
}

TerminalLoan::~TerminalLoan() {
    take_terminal();
    keyboard::suspend(false);
    heed_ctrl_c(true);
}

LineLoan::LineLoan() {
    drain_line();
    line::lend(true);
}

LineLoan::~LineLoan() {
    line::lend(false);
    uart::notice_line();
}

}  // namespace pc
