#include "door/runtime/output.h"

#include <array>

#include "door/runtime/door_state.h"
#include "door/runtime/local_screen.h"
#include "door/runtime/serial/serial.h"
#include "platform/dos/format.h"

namespace door {
namespace {

constexpr std::string_view erase_screen = "\x1b[2J";
constexpr std::string_view erase_line = "\x1b[K";
constexpr std::string_view cursor_position = "\x1b[%d;%dH";
constexpr std::string_view form_feed = "\f";
constexpr std::string_view rub_out = "\b \b";

// What an ANSI caller is sent for each colour: nothing, as the application chooses the colours.
constexpr std::array<std::string_view, 17> colour_table = {};

std::span<char> work_buffer;

}  // namespace

void remote_print(std::string_view text) {
    if (!door_state.carrier_lost) serial_puts(text);
}

void local_print(std::string_view text) {
    if (!door_state.screen_display) return;
    for (const char character : text) local_putc(character);
}

void door_print(std::string_view text) {
    local_print(text);
    remote_print(text);
}

void door_print_ansi(std::string_view text) {
    if (door_state.screen_display) local_puts(text);
    remote_print(text);
}

void door_print_list(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) door_print(text);
}

void door_putc(char character) {
    if (door_state.screen_display) local_putc(character);
    serial_putc(character);
}

void door_newline() {
    door_print("\r\n");
}

void erase_back(int count) {
    for (int erased = 0; erased < count; ++erased) door_print(rub_out);
}

void set_colour(int colour) {
    if (!door_state.caller_ansi || colour < 0 || colour >= std::ssize(colour_table)) {
        colour = pc::video::plain;
    }
    set_attr(static_cast<pc::video::Attribute>(colour));
    if (door_state.caller_ansi) door_print_ansi(colour_table[colour]);
}

void set_ansi_mode(bool on) {
    door_state.ansi_output = on;
}

void door_goto(int row, int column) {
    if (row < 1 || row > pc::video::rows || column < 1 || column > pc::video::columns) return;
    if (door_state.ansi_output) door_print_ansi(dos::format(cursor_position, row, column));
}

void door_clear_screen() {
    if (door_state.exit_requested) return;
    if (door_state.ansi_output) {
        door_print_ansi(erase_screen);
    } else {
        remote_print(form_feed);
        local_puts(erase_screen);
    }
}

void clear_eol() {
    if (door_state.ansi_output) door_print_ansi(erase_line);
}

void goto_clear_eol(int row) {
    door_goto(row, 1);
    clear_eol();
}

bool ansi_state() {
    return door_state.caller_ansi;
}

void door_buffer_ptr_set(std::span<char> buffer) {
    work_buffer = buffer;
}

std::span<char> door_buffer_ptr_get() {
    return work_buffer;
}

}  // namespace door
