// Everything that the application shows: to the caller, and mirrored on the sysop's screen.
#pragma once

#include <string>
#include <string_view>

#include "door/app/screen/prompts.h"
#include "door/runtime/output.h"
#include "platform/dos/format.h"
#include "platform/pc/keyboard.h"

namespace door {

struct OutputState {
    bool call_started = false;  // `door_open` has succeeded
    bool colours_on = true;
    int page_lines = 16;  // of the browser's pages, the choice lists and the memo window

    int more_page_length = 0;  // 0: no More prompt
    int more_line_count = 0;
    bool more_stop = false;  // the caller answered the More prompt with S
};

inline OutputState output_state;

inline constexpr int line_width = 79;
inline constexpr char rule_character = '\xC4';

enum class Colour { black = 1, red, green, yellow, blue, magenta, cyan, white };

// Prints a text as it is. Whatever comes from data goes through here or through a %s.
void bbs_print(std::string_view text);

// The text with each control byte, which would move or ring on both screens, made a blank. For data
// that is shown but was written by another program: a door file, a stored memo.
std::string shown_as_text(std::string_view text);

void bbs_printf(std::string_view pattern, const auto&... arguments) {
    bbs_print(dos::format(pattern, arguments...));
}

// Prints a prompt as a format of its own.
void bbs_printf(Prompt which);

// Changes the colour, then prints as `bbs_printf` does.
void print_in(Colour colour, const auto& pattern, const auto&... arguments);

// The same on a new line, which does not count towards the More prompt.
void print_line_in(Colour colour, const auto& pattern, const auto&... arguments);

void print_repeated(char character, int count);
void clear_screen();

// To the caller only.
void send_char(char character);

// Asks for a key, waits and gives it.
pc::KeyCode press_any_key();

// Waits for one of these keys, in either case, or for `key_exit_request`; gives it in upper case.
pc::KeyCode wait_for_one_of(std::string_view keys);

void ansi_rubout(int count);
void ansi_left(int count);
void ansi_right(int count);
void ansi_up(int count);
void ansi_down(int count);
void ansi_goto(int column, int row);  // from 1
void ansi_save_cursor();
void ansi_restore_cursor();
void ansi_clear_eol();

void ansi_color_pair(Colour foreground, Colour background);
void ansi_fg(Colour colour);
void ansi_bg(Colour colour);
void ansi_bold();
void ansi_reset();
void ansi_blink();

void print_in(Colour colour, const auto& pattern, const auto&... arguments) {
    ansi_fg(colour);
    bbs_printf(pattern, arguments...);
}

void print_line_in(Colour colour, const auto& pattern, const auto&... arguments) {
    ansi_fg(colour);
    door_newline();
    bbs_printf(pattern, arguments...);
}

}  // namespace door
