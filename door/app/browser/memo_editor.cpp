#include "door/app/browser/memo_editor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "door/app/browser/memo_window.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"

namespace door {
namespace {

namespace key = pc::key;

constexpr pc::KeyCode delete_line_key = key::ctrl('Y');
constexpr int rows_left_below_end = 4;  // when the window jumps to the end of the text

// For callers whose terminals send no extended keys.
constexpr std::array<std::pair<char, pc::KeyCode>, 13> control_alternatives = {{
    {'E', key::up},
    {'X', key::down},
    {'S', key::left},
    {'D', key::right},
    {'Q', key::ctrl_left},
    {'F', key::ctrl_right},
    {'R', key::page_up},
    {'C', key::page_down},
    {'J', key::home},
    {'K', key::end},
    {'V', key::insert},
    {'L', key::ctrl_page_down},
    {'G', key::del},
}};

pc::KeyCode read_editor_key() {
    const pc::KeyCode typed = wait_key();
    if (typed == key_exit_request) return typed;
    if (door_state.ext_key_code != 0) return door_state.ext_key_code;
    if (typed == key::rubout) return key::backspace;  // what many terminals send for it
    for (const auto& [letter, extended] : control_alternatives) {
        if (typed == key::ctrl(letter)) return extended;
    }
    return typed;
}

class MemoEditor {
public:
    MemoEditor(Memo& memo, bool editable) : text_(memo), editable_(editable) {}

    void run() {
        window_.memo_redraw(text_, memo_top_line_, 0);
        while (true) {
            window_.put_cursor(cursor_row(), cursor_.column);
            const pc::KeyCode code = read_editor_key();
            if (code == key::escape || code == key_exit_request) return;
            obey(code);
        }
    }

private:
    int cursor_row() const { return cursor_.line - memo_top_line_; }
    int last_line() const { return text_.line_count() - 1; }
    int last_line_drawn() const {
        return std::min(memo_top_line_ + window_.height() - 1, last_line());
    }

    void obey(pc::KeyCode code) {
        const int old_top_line = memo_top_line_;
        const int old_row = cursor_row();
        const bool changed = editable_ && change_text(code);
        if (!changed) move(code);
        cursor_.line = std::clamp(cursor_.line, 0, last_line());
        cursor_ = text_.memo_sync_cursor(cursor_);
        memo_top_line_ =
            std::clamp(memo_top_line_, cursor_.line - window_.height() + 1, cursor_.line);

        if (memo_top_line_ != old_top_line) {
            window_.memo_redraw(text_, memo_top_line_, 0);
        } else if (changed) {
            // A change can move a word up a row, but touches nothing above that.
            window_.memo_redraw(text_, memo_top_line_, std::max(old_row - 1, 0));
        }
    }

    // False for a key that changes nothing.
    bool change_text(pc::KeyCode code) {
        const int changes = text_.changes();
        if (code == key::backspace) cursor_ = text_.delete_before(cursor_);
        if (code == key::del) cursor_ = text_.delete_under(cursor_);
        if (code == delete_line_key) cursor_ = text_.delete_line(cursor_);
        if (code == key::enter) go_or_ring(text_.break_line(cursor_));
        if (key::is_typable(code)) {
            go_or_ring(text_.type(cursor_, static_cast<char>(code), insert_mode()));
        }
        return text_.changes() != changes;
    }

    void go_or_ring(std::optional<MemoCursor> place) {
        if (!place) send_char('\a');
        cursor_ = place.value_or(cursor_);
    }

    // It may overshoot: `obey` brings the cursor back to the text and the window to the cursor.
    void move(pc::KeyCode code) {
        switch (code) {
            case key::up: --cursor_.line; break;
            case key::down: ++cursor_.line; break;
            case key::left: cursor_.column = std::max(cursor_.column - 1, 0); break;
            case key::right: ++cursor_.column; break;
            case key::ctrl_left: word_left(); break;
            case key::ctrl_right: word_right(); break;
            case key::home: cursor_.column = 0; break;
            case key::end: cursor_.column = line_width; break;
            case key::ctrl_home: cursor_ = {memo_top_line_, 0}; break;
            case key::ctrl_end: cursor_ = {last_line_drawn(), 0}; break;
            case key::page_up: page_up(); break;
            case key::page_down: scroll_to(last_line_drawn()); break;
            case key::ctrl_page_up: cursor_ = {}; break;
            case key::ctrl_page_down: scroll_to_end(); break;
            case key::insert: set_insert_mode(!insert_mode()); break;
        }
    }

    void word_left() {
        const std::string before =
            text_.line(cursor_.line).substr(0, std::max(cursor_.column - 1, 0));
        const std::size_t blank = before.rfind(' ');
        cursor_.column = blank == before.npos ? 0 : static_cast<int>(blank) + 1;
    }

    void word_right() {
        const std::size_t blank = text_.line(cursor_.line).find(' ', cursor_.column);
        cursor_.column = blank == std::string::npos ? line_width : static_cast<int>(blank) + 1;
    }

    // The cursor keeps its row.
    void scroll_to(int top_line) {
        cursor_.line = top_line + cursor_row();
        memo_top_line_ = top_line;
    }

    // Near the top the window goes to line 0 itself: the row that the end mark frees is kept only
    // further down, or line 0 could never be paged to while the text ends in the window.
    void page_up() {
        const int top_line = memo_top_line_ - window_.height();
        const bool text_ends_in_window = last_line_drawn() == last_line();
        if (top_line < 0) {
            cursor_.line = 0;
        } else {
            scroll_to(text_ends_in_window ? top_line + 1 : top_line);
        }
    }

    void scroll_to_end() {
        scroll_to(std::max(last_line() + rows_left_below_end + 1 - window_.height(), 0));
    }

    MemoText text_;
    bool editable_;
    MemoWindow window_;
    MemoCursor cursor_;
    int memo_top_line_ = 0;
};

// The cursor's last place is the text's last character, before which keys go in: a text typed here
// ends with a blank for it. A text that another program ended on its last word, or on a line break,
// is lent such a blank while it is edited, so that the cursor can stand after that word or on the
// line below. It counts for nothing against the room, and the text is given back without it.
bool lend_end_blank(Memo& memo) {
    if (memo.memo_text.ends_with(' ')) return false;
    memo.memo_text += ' ';
    ++memo.memo_capacity;
    return true;
}

// The text still ends with a blank: nothing types over the last character or deletes it, and Ctrl-Y
// leaves a blank in place of a last line.
void take_back_end_blank(Memo& memo) {
    memo.memo_text.pop_back();
    --memo.memo_capacity;
}

}  // namespace

void edit_memo(Memo& memo, bool editable) {
    const bool lent = lend_end_blank(memo);
    set_insert_mode(false);
    MemoEditor(memo, editable).run();
    set_insert_mode(false);
    if (lent) take_back_end_blank(memo);
}

}  // namespace door
