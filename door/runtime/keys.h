// Keys and lines, from the sysop's keyboard and the caller's line in one stream.
//
// An extended key of the keyboard is its own code. One of the caller's, NUL and a scan code,
// arrives as Enter. Both leave their code in `door_state.ext_key_code` until the next poll.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/pc/keyboard.h"

namespace door {

inline constexpr pc::KeyCode no_key = 0;

// The call must end. A typed Ctrl-A has the same code.
inline constexpr pc::KeyCode key_exit_request = 1;

// One poll, which never waits. It also watches the time and lets the sysop's hot keys act.
pc::KeyCode door_inkey();

// Gives `key_exit_request` as soon as the call must end, and ever after.
pc::KeyCode wait_key();

// One poll of one side.
pc::KeyCode local_getkey();
pc::KeyCode remote_getkey();

// Polls, and tells whether the key was this one. Any other is lost.
bool check_key(pc::KeyCode key);

// Whether either side has typed Ctrl-K.
bool check_ctrl_k();

// What the latest poll of the keyboard gave.
pc::KeyCode last_key();

// Whether that was an extended key which no hot key took.
bool local_ext_key();

// Between two polls that gave nothing: sleeps until there may be a key. When none can ever come,
// with neither a line nor a keyboard, it ends the call instead.
void wait_for_input();

// The poll of an output wait: the time and the hot keys act, but what the caller has typed stays
// unread, and so does `ext_key_code`.
void poll_during_output();

// Edits a line. Enter and any extended key end it, and so does the end of the call.
std::string read_line(std::size_t limit);

// Reads `door_state.input_line`, in upper case.
void read_line_upper();

// The same; then it rubs out the answer and that many columns of the prompt.
void read_line_erase(int prompt_length);

// Moves the next word of `input_line` to `input_token`. Blanks and semicolons separate words.
bool next_token();

// The same for any text and delimiters; without a text it goes on in the last one.
bool take_token(std::optional<std::string_view> text, std::string_view delimiters);

}  // namespace door
