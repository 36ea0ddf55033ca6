// The text console: a window on the local screen, written in one attribute, and its keyboard.
// Positions count from 1 within the window. Escape sequences mean nothing here.
#pragma once

#include <optional>
#include <string_view>

#include "platform/dos/format.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/video.h"

namespace dos::console {

// Corners in screen positions, from 1. The cursor goes to the window's first cell.
void set_window(int left, int top, int right, int bottom);

// Straight into the cells, which is the default, or through the BIOS and its hooks.
void set_direct_video(bool direct);

int cursor_column();
int cursor_row();
void move_cursor(int column, int row);  // a position outside the window is ignored
void set_cursor_shape(pc::video::CursorShape shape);

pc::video::Attribute attribute();
void set_attribute(pc::video::Attribute attribute);
void set_foreground(pc::video::Colour colour);
void set_background(pc::video::Colour colour);

void clear();  // the window; the cursor goes to its first cell
void clear_to_end_of_line();

// Acts out BEL, BS, CR and LF (which only moves down). A character in the last column wraps at
// once.
void write(std::string_view text);

void print(std::string_view pattern, const auto&... arguments) {
    write(format(pattern, arguments...));
}

// Writes a text that the sysop must not miss: when nobody sees the screen, to standard error too.
void alert(std::string_view text);

// Waits for a key, without echo. Gives nothing when none can come: there is no keyboard, its input
// has ended, or Ctrl-Break was pressed.
std::optional<pc::KeyCode> read_key();

}  // namespace dos::console
