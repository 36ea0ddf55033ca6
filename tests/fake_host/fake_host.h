// A host for tests, linked in place of the real clock, line, terminal, signals and wait.
//
// Time stands still until the test advances it or the program waits. What a test does here, the
// program sees at its next safe point. At first the caller is there and reading, and the sysop has
// a terminal of 80x25. Files and child processes stay real.
//
// For other hardware see `pc::uart::fit` and `pc::load_port_drivers`.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/host/clock.h"
#include "platform/pc/keyboard.h"

namespace fake_host {

// The clock

host::Duration elapsed();

// As if the program had computed that long: the ticks are owed. `pc::delay` serves them one by one.
void advance(host::Duration time);

// It runs on from there. At first it is noon on 15 June 1995.
void set_wall_clock(host::CalendarTime time);

// Does something that much later, while the program waits.
void after(host::Duration time, std::function<void()> action);

// The caller

void caller_sends(std::string_view bytes);
std::size_t bytes_waiting_on_host();

// What has reached the caller since the last call. Pending output is sent first.
std::string caller_received();

// The caller goes; the carrier holds until the last byte is read.
void hang_up();

// The modem's own lines.
void set_carrier(bool present);
void set_clear_to_send(bool high);
bool data_terminal_ready();
bool request_to_send();

// A caller who does not read takes no more bytes, and CTS falls with the first that are refused.
void set_caller_reading(bool reading);

// The sysop

// Before `power_on`: standard input and output are no terminal. Typing is then redirected input.
void remove_terminal();

void type(std::string_view terminal_bytes);
void press(pc::KeyCode key);
void press_ctrl_break();

// The terminal goes away, or redirected input ends, once what was typed is read.
void close_terminal();

void resize_terminal(int rows, int columns);
void set_terminal_reading(bool reading);
bool terminal_is_taken();

// What was written since the last call. The screen is painted first.
std::string standard_output();
std::string standard_error();

}  // namespace fake_host
