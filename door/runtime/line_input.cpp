// The line editor, and the words of a line.

#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::size_t input_line_limit = 127;
constexpr std::string_view command_delimiters = " ;";
constexpr std::string_view bell = "\a";

// Put at the head of `input_line` once its words are being taken.
constexpr char line_in_use = 1;

bool token_scan_active = false;
std::string unscanned_text;

void rub_out_last(std::string& line) {
    if (line.empty()) return;
    erase_back(1);
    line.pop_back();
}

void refuse_character() {
    if (!door_state.local_sound_off) local_print(bell);
    remote_print(bell);
}

void add_character(std::string& line, char character) {
    line += character;
    if (door_state.input_mask_char != 0) {
        door_putc(door_state.input_mask_char);
    } else {
        door_print({&character, 1});
    }
}

void edit_line(std::string& line, std::size_t limit, pc::KeyCode key) {
    if (key == pc::key::backspace || key == pc::key::rubout) {
        rub_out_last(line);
    } else if (key >= ' ' && line.size() >= limit) {
        refuse_character();
    } else if (key >= ' ') {
        add_character(line, static_cast<char>(key));
    }
}

}  // namespace

std::string read_line(std::size_t limit) {
    token_scan_active = false;
    door_state.minute_tick = false;
    std::string line;
    for (;;) {
        const pc::KeyCode key = door_inkey();
        if (key == pc::key::enter || pc::is_extended(key)) return line;
        edit_line(line, limit, key);
        if (door_state.exit_requested) return line;
        if (key == no_key) wait_for_input();
    }
}

void read_line_upper() {
    door_state.input_line = dos::to_upper(read_line(input_line_limit));
}

void read_line_erase(int prompt_length) {
    read_line_upper();
    erase_back(static_cast<int>(door_state.input_line.size()) + prompt_length);
}

bool next_token() {
    std::string& line = door_state.input_line;
    if (line.empty()) return false;

    std::optional<std::string_view> new_text;
    if (!token_scan_active) new_text = line;
    if (!take_token(new_text, command_delimiters)) {
        line.clear();
        return false;
    }
    line.front() = line_in_use;
    return true;
}

bool take_token(std::optional<std::string_view> text, std::string_view delimiters) {
    if (text) unscanned_text = *text;
    unscanned_text.erase(0, unscanned_text.find_first_not_of(delimiters));

    door_state.input_token = unscanned_text.substr(0, unscanned_text.find_first_of(delimiters));
    unscanned_text.erase(0, door_state.input_token.size() + 1);
    token_scan_active = !door_state.input_token.empty();
    return token_scan_active;
}

}  // namespace door
