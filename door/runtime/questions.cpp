#include "door/runtime/questions.h"

#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"
#include "door/runtime/local_screen.h"
#include "door/runtime/output.h"
#include "door/runtime/serial/serial.h"

namespace door {
namespace {

// From the cell after the text back to its first: a blank, then two to the left.
void wipe_backwards(std::string_view text) {
    for (std::size_t cell = 0; cell <= text.size(); ++cell) {
        if (door_state.ansi_output) {
            door_print_ansi(" \x1b[2D");
        } else {
            door_print(" \b\b");
        }
    }
}

}  // namespace

void print_prompt_pair(std::string_view first, std::string_view second) {
    const pc::video::Attribute before = get_attr();
    set_colour(pc::video::yellow);
    door_print(first);
    set_colour(pc::video::light_green);
    door_print(second);
    set_colour(before);
}

void read_answer() {
    do {
        read_line_upper();
    } while (local_ext_key());
}

void prompt_and_read(std::string_view first, std::string_view second) {
    print_prompt_pair(first, second);
    read_answer();
}

void show_enter_none_prompt(std::string_view first, std::string_view second) {
    print_prompt_pair(first, second);
    door_print_ansi(door_state.prompt_texts[prompt_enter_none]);
}

void ask_enter_none(std::string_view question) {
    prompt_and_read(question, door_state.prompt_texts[prompt_enter_none]);
}

void ask_yes_no(std::string_view question, bool default_yes) {
    prompt_and_read(question,
                    door_state.prompt_texts[default_yes ? prompt_enter_yes : prompt_enter_no]);
}

void press_enter_pause() {
    const std::string_view prompt = door_state.prompt_texts[prompt_press_enter];
    door_print_ansi(prompt);
    while (!wait_enter() && !door_state.exit_requested) wait_for_input();
    wipe_backwards(prompt);
}

bool wait_enter() {
    return check_key(pc::key::enter);
}

MoreAnswer more_prompt() {
    const std::string_view more = door_state.prompt_texts[prompt_more];
    const std::string_view choices = door_state.prompt_texts[prompt_more_choice];
    prompt_and_read(more, choices);
    erase_back(static_cast<int>(more.size() + choices.size() + door_state.input_line.size()));

    if (means_nonstop(door_state.input_line)) return MoreAnswer::nonstop;
    if (!next_token()) return MoreAnswer::go_on;
    const bool stop = door_state.input_token.starts_with('N') || serial_state.ctrl_k_received;
    return stop ? MoreAnswer::stop : MoreAnswer::go_on;
}

bool means_nonstop(std::string_view answer) {
    return answer.starts_with("NS");
}

}  // namespace door
