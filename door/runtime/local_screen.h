// The runtime's own drawing on the local screen, through the BIOS and DOS and so past their hooks.
// Rows and columns count from 1, except in `ScreenWindow`.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/pc/video.h"

namespace door {

// The status area is this row and the next; everything else stays above it.
inline constexpr int status_rows = 2;
inline constexpr int first_status_row = pc::video::rows - status_rows + 1;
inline constexpr int second_status_row = pc::video::rows;
inline constexpr int last_text_row = first_status_row - 1;

// Where the hooks keep every program's output. As the BIOS does, it counts from 0.
struct ScreenWindow {
    std::uint8_t window_top_row = 0;
    std::uint8_t window_left_col = 0;
    std::uint8_t window_bottom_row = last_text_row - 1;
    std::uint8_t window_right_col = pc::video::columns - 1;
    std::uint8_t last_clamped_row = 0;  // the last row below the window that a program asked for
};

inline ScreenWindow screen_window;

// Opens the window over the status rows, with the cursor just above them; and closes it again.
void window_open_full();
void window_restore();

// No lines at all clears the window.
void scroll_window(int lines);

// The attribute of the cells that the runtime writes.
void set_attr(pc::video::Attribute attribute);
pc::video::Attribute get_attr();

// Acts out control characters, but no escape sequence.
void local_putc(char character);

// Through DOS, whose console driver acts out escape sequences too.
void local_puts(std::string_view text);
void local_char_dos(char character);

void screen_teletype(char character);
void screen_crlf();

// At the cursor. Only `screen_put_cell` leaves the cursor where it is.
char screen_read_cell();
void screen_put_cell(char character);
void screen_write_cell(char character);
void repeat_char(char character, int count);

void screen_goto(int row, int column);
int screen_cursor_row();
int screen_cursor_col();

struct ScreenState {
    int row = 1;
    int column = 1;
    pc::video::Attribute attribute = 0;
};

ScreenState save_screen_state();
void restore_screen_state(const ScreenState& state);

}  // namespace door
