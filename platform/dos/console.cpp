/*
 * Writes text into a window of the screen and reads keys. Inside, positions are screen cells from
 * 0, while callers count from 1 within the window; the public functions convert. One flag decides
 * whether cells, scrolling and the cursor go directly to the video layer or through the BIOS.
 * Writing tracks its own position, wraps and scrolls inside the window, and places the cursor at
 * the end.
 */
#include "platform/dos/console.h"

#include <algorithm>

#include "platform/dos/screen_access.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/machine.h"

namespace dos::console {
namespace {

namespace video = pc::video;

struct ConsoleState {
    video::Area window;
    video::Attribute attribute = video::plain;
    bool direct = true;
};

ConsoleState console_state;

video::Position cursor() {
    return console_state.direct ? video::cursor() : bios::cursor();
}

void place_cursor(video::Position position) {
    console_state.direct ? video::move_cursor(position) : bios::move_cursor(position);
}

void put(video::Position position, char character) {
    const video::Cell cell = {character, console_state.attribute};
    if (console_state.direct) return video::put_cell(position, cell);
    // The BIOS writes at its cursor, so the cursor has to be there first.
    bios::move_cursor(position);
    bios::write_cells(cell, 1);
}

void scroll(video::Area area, int lines) {
    const video::Attribute fill = console_state.attribute;
    console_state.direct ? video::scroll_up(area, lines, fill) : bios::scroll_up(area, lines, fill);
}

void line_feed(video::Position& position) {
    // The column is left alone. Below the bottom row the window scrolls by one line and the row
    // stays on the last.
    if (++position.row <= console_state.window.bottom) return;
    scroll(console_state.window, 1);
    position.row = console_state.window.bottom;
}

void write_character(video::Position& position, char character) {
    const video::Area& window = console_state.window;
    switch (character) {
        case '\a': video::ring_bell(); break;
        case '\b': position.column = std::max(position.column - 1, window.left); break;
        case '\r': position.column = window.left; break;
        case '\n': line_feed(position); break;
        default:
            put(position, character);
            // The wrap comes as soon as the last column is filled, so a character in the bottom
            // right corner scrolls the window at once.
            if (++position.column <= window.right) break;
            position.column = window.left;
            line_feed(position);
    }
}

}  // namespace

void set_window(int left, int top, int right, int bottom) {
    // Corners that are out of order or off the screen leave the old window and cursor in place.
    if (left < 1 || left > right || right > video::columns) return;
    if (top < 1 || top > bottom || bottom > video::rows) return;
    console_state.window = {
        .top = top - 1, .left = left - 1, .bottom = bottom - 1, .right = right - 1};
    move_cursor(1, 1);
}

void set_direct_video(bool direct) {
    console_state.direct = direct;
}

int cursor_column() {
    // Screen column 9 in a window whose left edge is 4, both from 0, is column 6.
    return cursor().column - console_state.window.left + 1;
}

int cursor_row() {
    return cursor().row - console_state.window.top + 1;
}

void move_cursor(int column, int row) {
    const video::Area& window = console_state.window;
    if (column < 1 || column > window.right - window.left + 1) return;
    if (row < 1 || row > window.bottom - window.top + 1) return;
    place_cursor({.row = window.top + row - 1, .column = window.left + column - 1});
}

void set_cursor_shape(video::CursorShape shape) {
    video::set_cursor_shape(shape);
}

video::Attribute attribute() {
    return console_state.attribute;
}

void set_attribute(video::Attribute attribute) {
    console_state.attribute = attribute;
}

void set_foreground(video::Colour colour) {
    set_attribute((attribute() & video::background_bits) | (colour & video::foreground_bits));
}

void set_background(video::Colour colour) {
    // The colour is moved into the background's place and masked, so the attribute's other bits
    // stay as they were.
    const video::Attribute background =
        video::attribute(video::black, colour) & video::background_bits;
    set_attribute((attribute() & ~video::background_bits) | background);
}

void clear() {
    // Scrolling by 0 lines blanks the whole area in the current attribute.
    scroll(console_state.window, 0);
    move_cursor(1, 1);
}

void clear_to_end_of_line() {
    const auto [row, column] = cursor();
    scroll({.top = row, .left = column, .bottom = row, .right = console_state.window.right}, 0);
}

void write(std::string_view text) {
    video::Position position = cursor();
    for (const char character : text) write_character(position, character);
    place_cursor(position);
    transcribe(text);
}

void alert(std::string_view text) {
    write(text);
    if (!pc::screen_visible()) pc::write_plain_error(text);
}

std::optional<pc::KeyCode> read_key() {
    // The zero flag means that no key is waiting. Keys already queued are still delivered after
    // the keyboard's input has ended, because that is tested only while the queue is empty.
    while (pc::call_interrupt(pc::keyboard_vector, {.ah = pc::keyboard::bios_peek}).zero) {
        if (pc::break_requested() || !pc::keyboard::attached()) return std::nullopt;
        pc::wait_for_interrupt();
    }
    // Ctrl-Break wins over a waiting key, which is left unread.
    if (pc::break_requested()) return std::nullopt;
    const auto key = pc::call_interrupt(pc::keyboard_vector, {.ah = pc::keyboard::bios_read});
    // Keys without a character, such as the arrows, have 0 in al and are told apart by the scan
    // code in ah.
    return key.al != 0 ? key.al : pc::extended_key(key.ah);
}

}  // namespace dos::console
