// PCBOARD.SYS, in its old and its current layout.
//
// The file stays open, to nobody else, for the whole call. Changes go into an image of it, which
// replaces its bytes at the end; the file keeps its length. With another kind of door file there
// is no image, and the changes go nowhere.
#pragma once

#include <string_view>

#include "door/runtime/door_file.h"

namespace door {

// The sysop's switches, in both layouts.
inline constexpr std::size_t pcb_display_offset = 0;
inline constexpr std::size_t pcb_printer_offset = 2;
inline constexpr std::size_t pcb_page_bell_offset = 4;
inline constexpr std::size_t pcb_caller_alarm_offset = 6;

door_open_result read_pcboard_sys(std::string_view path);

// Adds the credit minutes or, after a logoff, blanks the caller out; then writes and closes.
void write_back_pcboard_sys();

// Turns a switch over, in `door_state` and in the image.
void toggle_pcb_flag(bool& flag, std::size_t offset);

char sysop_next_letter();
void set_sysop_next_letter(char letter);

void store_minutes_left(int minutes);
void store_credit_minutes(int minutes);

}  // namespace door
