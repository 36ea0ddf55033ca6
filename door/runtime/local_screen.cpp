#include "door/runtime/local_screen.h"

#include <algorithm>

#include "door/runtime/status_area.h"
#include "platform/dos/standard_output.h"
#include "platform/pc/interrupts.h"

namespace door {
namespace {

pc::video::Attribute current_attr = 0;

pc::Registers call_video(const pc::Registers& registers) {
    return pc::call_interrupt(pc::video_vector, registers);
}

constexpr std::uint8_t to_byte(int value) {
    return static_cast<std::uint8_t>(value);
}

void set_window_bottom(int row) {
    const pc::InterruptsOff interrupts_off;
    screen_window.window_bottom_row = to_byte(row - 1);
}

void advance_cursor() {
    const ScreenState now = save_screen_state();
    if (now.column < pc::video::columns) {
        screen_goto(now.row, now.column + 1);
    } else if (status_busy()) {
        screen_goto(second_status_row, 1);
    } else {
        screen_crlf();
    }
}

}  // namespace

void window_open_full() {
    set_window_bottom(pc::video::rows);
    screen_goto(last_text_row, 1);
}

void window_restore() {
    const int row = std::min(screen_cursor_row(), last_text_row);
    screen_goto(row, screen_cursor_col());
    set_window_bottom(row);
}

void scroll_window(int lines) {
    call_video({.ah = pc::video::bios_scroll_up,
                .al = to_byte(lines),
                .bh = pc::video::plain,
                .ch = screen_window.window_top_row,
                .cl = screen_window.window_left_col,
                .dh = screen_window.window_bottom_row,
                .dl = screen_window.window_right_col});
}

void set_attr(pc::video::Attribute attribute) {
    current_attr = attribute;
}

pc::video::Attribute get_attr() {
    return current_attr;
}

void local_putc(char character) {
    if (to_byte(character) < ' ') {
        screen_teletype(character);
    } else {
        screen_write_cell(character);
    }
}

void local_puts(std::string_view text) {
    for (const char character : text) local_char_dos(character);
}

void local_char_dos(char character) {
    dos::put_character(character);
}

void screen_teletype(char character) {
    call_video({.ah = pc::video::bios_teletype, .al = to_byte(character)});
}

void screen_crlf() {
    screen_teletype('\r');
    screen_teletype('\n');
}

char screen_read_cell() {
    return static_cast<char>(call_video({.ah = pc::video::bios_read_cell}).al);
}

void screen_put_cell(char character) {
    call_video(
        {.ah = pc::video::bios_write_cell, .al = to_byte(character), .bl = current_attr, .cl = 1});
}

void screen_write_cell(char character) {
    screen_put_cell(character);
    advance_cursor();
}

void repeat_char(char character, int count) {
    for (int written = 0; written < count; ++written) screen_write_cell(character);
}

void screen_goto(int row, int column) {
    call_video(
        {.ah = pc::video::bios_set_cursor, .dh = to_byte(row - 1), .dl = to_byte(column - 1)});
}

int screen_cursor_row() {
    return save_screen_state().row;
}

int screen_cursor_col() {
    return save_screen_state().column;
}

ScreenState save_screen_state() {
    const pc::Registers cursor = call_video({.ah = pc::video::bios_get_cursor});
    return {cursor.dh + 1, cursor.dl + 1, current_attr};
}

void restore_screen_state(const ScreenState& state) {
    screen_goto(state.row, state.column);
    current_attr = state.attribute;
}

}  // namespace door
