// Output to the caller, mirrored on the local screen while `screen_display` is on.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace door {

// To the caller alone, unless the carrier is lost. Waits while the line is behind.
void remote_print(std::string_view text);

// To the local screen alone.
void local_print(std::string_view text);

// To both. Only `door_print_ansi` has escape sequences acted out on the local screen.
void door_print(std::string_view text);
void door_print_ansi(std::string_view text);
void door_print_list(std::initializer_list<std::string_view> texts);
void door_putc(char character);
void door_newline();

// Rubs out that many characters before the cursor.
void erase_back(int count);

// Colours 0 to 16 are local text attributes; anything else, and a caller without ANSI, gets 7.
void set_colour(int colour);

// Whether the four below send escape sequences. Rows and columns count from 1.
void set_ansi_mode(bool on);
void door_goto(int row, int column);
void door_clear_screen();
void clear_eol();
void goto_clear_eol(int row);

// Whether the caller has ANSI.
bool ansi_state();

// The runtime's work buffer, of at least `door_work_buffer_size` bytes once the call is open: the
// pager reads its blocks into it.
inline constexpr std::size_t door_work_buffer_size = 2000;
void door_buffer_ptr_set(std::span<char> buffer);
std::span<char> door_buffer_ptr_get();

}  // namespace door
