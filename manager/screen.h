// The table manager's way with the console: its colours, its rules and its one-key questions.
#pragma once

#include <string_view>

#include "platform/dos/standard_output.h"
#include "platform/pc/keyboard.h"

namespace manager {

// The entries of `console_colours` that are in use, by what they are used for.
enum class Ink {
    plain = 8,
    question = 10,
    value = 11,
    warning = 12,
    banner = 13,
    label = 14,
    normal = 15,
};

// A line of this many characters leaves the cursor on it; one more and the console wraps.
inline constexpr int line_width = 79;

inline constexpr char horizontal_line = '\xC4';

void set_console_colour(Ink ink);

// The colour stays selected afterwards.
void print(Ink ink, std::string_view pattern, const auto&... arguments) {
    set_console_colour(ink);
    dos::print(pattern, arguments...);
}

// Writes what stands between square brackets in one colour, and all the rest in another.
void print_bracketed(std::string_view text, Ink outside, Ink inside);

// Ends the line and selects the plain colour.
void newline_normal();

void print_char_run(char character, int count);

// A plain rule across the whole screen, on a line of its own.
void print_full_rule();

// Takes back the characters before the cursor.
void rub_out(std::size_t count = 1);

void beep();

// Lets the sysop see what was written before a long piece of work begins.
void show_screen_now();

// Waits for a key. When none can come the program ends, and whatever was being typed is dropped.
pc::KeyCode read_key();

// Gives the key that answers, in upper case.
pc::KeyCode ask_key(std::string_view question);

// Anything but Y is a no.
bool ask_yes(std::string_view question);

// Shows a question whose answer is typed, and selects the answer's colour.
void prompt(std::string_view question);

}  // namespace manager
