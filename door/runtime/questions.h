// Ready-made questions. Each leaves its answer in `door_state.input_line`, in upper case.
#pragma once

#include <string_view>

namespace door {

// The first text in yellow, the second in green.
void print_prompt_pair(std::string_view first, std::string_view second);

// Reads a line, and reads it anew when an extended key of the keyboard ended it.
void read_answer();

void prompt_and_read(std::string_view first, std::string_view second);

// These add a hint at what Enter alone means. The first reads no answer.
void show_enter_none_prompt(std::string_view first, std::string_view second);
void ask_enter_none(std::string_view question);
void ask_yes_no(std::string_view question, bool default_yes);

// Waits for Enter, and wipes its prompt away.
void press_enter_pause();

// One poll: whether it gave Enter.
bool wait_enter();

enum class MoreAnswer { nonstop, go_on, stop };

MoreAnswer more_prompt();

// Whether a text asks for a listing without stops.
bool means_nonstop(std::string_view answer);

}  // namespace door
