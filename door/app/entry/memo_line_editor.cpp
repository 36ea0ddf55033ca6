#include "door/app/entry/memo_line_editor.h"

#include <string_view>

#include "door/app/screen/output.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::string_view line_end = "\r\n";
constexpr std::string_view last_line = "/S";

// With its closing blank and a terminator, a memo fits in 63 KB.
constexpr std::size_t longest_text = 63 * 1024 - 2;

struct MemoLines {
    std::string text;
    std::size_t line_start = 0;
    int column = 0;  // the characters on the screen's line, which is only the tail of a long one
};

// Rings the bell when there is none.
bool has_room(const MemoLines& memo, std::size_t length) {
    if (memo.text.size() + length <= longest_text) return true;
    send_char('\a');
    return false;
}

void erase_character(MemoLines& memo) {
    if (memo.column == 0) return;
    ansi_rubout(1);
    memo.text.pop_back();
    --memo.column;
}

// Moves the last word of a full line down, on the screen alone. A word that fills the line stays.
void wrap_screen_line(MemoLines& memo) {
    const std::string_view line = std::string_view(memo.text).substr(memo.text.size() - line_width);
    const std::size_t blank = line.rfind(' ');
    if (blank == std::string_view::npos) {
        ansi_rubout(line_width);
        bbs_print(line);
        door_newline();
        memo.column = 0;
        return;
    }
    const std::string_view word = line.substr(blank + 1);
    memo.column = static_cast<int>(word.size());
    ansi_rubout(memo.column + 1);
    door_newline();
    bbs_print(word);
}

void add_character(MemoLines& memo, char character) {
    if (!has_room(memo, 1)) return;
    bbs_print(std::string_view(&character, 1));
    memo.text += character;
    if (++memo.column == line_width) wrap_screen_line(memo);
}

// False when it was the line that ends the memo.
bool end_line(MemoLines& memo) {
    if (dos::equal_ignoring_case(std::string_view(memo.text).substr(memo.line_start), last_line)) {
        door_newline();
        memo.text.resize(memo.line_start);
        return false;
    }
    if (has_room(memo, line_end.size())) {
        door_newline();
        memo.text += line_end;
        memo.line_start = memo.text.size();
        memo.column = 0;
    }
    return true;
}

// False when the key ends the memo.
bool take_key(MemoLines& memo, pc::KeyCode key) {
    if (key == pc::key::escape || key == key_exit_request) return false;
    if (key == pc::key::enter) return end_line(memo);
    // Many terminals send DEL for Backspace. Other control bytes would reach every later reader.
    if (key == pc::key::backspace || key == pc::key::rubout) {
        erase_character(memo);
    } else if (pc::key::is_typable(key)) {
        add_character(memo, static_cast<char>(key));
    }
    return true;
}

}  // namespace

std::string memo_line_editor() {
    bbs_printf(Prompt::memo_instructions);
    door_newline();
    MemoLines memo;
    while (take_key(memo, wait_key())) continue;
    return memo.text + ' ';
}

}  // namespace door
