/*
 * Reads one line from the keyboard, either in a bracketed box with full editing or as plain input
 * where only backspace edits. Keys run through handle_key until Enter; each changes the Line,
 * which holds text, cursor and typing limit, and the screen together. A typed character must pass
 * two tests, one for the character by itself and one for the text it would lead to. Numbers with
 * decimals get their point automatically once the digits before it are full. The result has the
 * full width, blanks included, and tells whether input was lost or nothing was changed.
 */
#include "manager/line_editor.h"

#include <algorithm>
#include <utility>

#include "dbase/field_value.h"
#include "manager/screen.h"
#include "platform/dos/console.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

constexpr char decimal_point = '.';
constexpr int separators_in_a_date = 2;
constexpr std::string_view logical_letters = "TFYN?";

// The console's cursor always stands on cell `cursor` of `text`.
struct Line {
    LineFormat format;
    std::string text;
    int cursor = 0;
    int limit = 0;       // characters can be typed before this cell only
    int separators = 0;  // of a date: those typed, less those taken away
    bool inserting = false;
    // Set when a character was typed at the limit or a nonblank one was pushed out of the box; any
    // deletion takes it back.
    bool cut = false;
    bool changed = false;  // a key has changed the text since the box opened

    char& cell(int index) { return text[static_cast<std::size_t>(index)]; }
    bool at_end() const { return cursor == format.width; }
    bool takes_decimals() const { return format.kind == LineKind::number && format.decimals > 0; }
    bool has_point() const { return text.find(decimal_point) != std::string::npos; }

    bool is_point(char character) const {
        return format.kind == LineKind::number && character == decimal_point;
    }
    bool is_separator(char character) const {
        return format.kind == LineKind::date &&
               (character == '/' || character == '.' || character == '-');
    }
};

// Until a number has its point, room is kept for the point and the decimals.
void reset_limit(Line& line) {
    line.limit = line.format.width;
    if (line.takes_decimals() && !line.has_point()) {
        line.limit = std::max(0, line.format.width - line.format.decimals - 1);
    }
}

// A point or separator that has left the text can be typed again.
void note_removed(Line& line, char character) {
    if (line.is_point(character)) reset_limit(line);
    if (line.is_separator(character)) --line.separators;
}

// The cursor goes right by writing the cells that it passes.
void move_to(Line& line, int cell) {
    for (; line.cursor < cell; ++line.cursor) dos::put_character(line.cell(line.cursor));
    for (; line.cursor > cell; --line.cursor) dos::put_character('\b');
}

// Writes the cells from the cursor to the end of the box and steps back, so the cursor ends where
// it began.
void redraw_rest(Line& line) {
    const int cursor = line.cursor;
    move_to(line, line.format.width);
    move_to(line, cursor);
}

// The cursor steps over a number's point: in "12.34" it goes from the 2 straight to the 3, and
// move_left goes back the same way.
void move_right(Line& line) {
    if (line.at_end()) return;
    move_to(line, line.cursor + 1);
    if (!line.at_end() && line.is_point(line.cell(line.cursor))) move_to(line, line.cursor + 1);
}

void move_left(Line& line) {
    if (line.cursor == 0) return;
    move_to(line, line.cursor - 1);
    if (line.cursor > 0 && line.is_point(line.cell(line.cursor))) move_to(line, line.cursor - 1);
}

// The last cell is not looked at, so the cursor stays inside a full box.
void move_behind_text(Line& line) {
    const std::string_view text = std::string_view(line.text).substr(0, line.text.size() - 1);
    move_to(line, static_cast<int>(dos::trim_right(text).size()));
}

void delete_at_cursor(Line& line) {
    if (line.at_end()) return;
    const char removed = line.cell(line.cursor);
    line.text.erase(line.text.begin() + line.cursor);
    line.text += ' ';
    note_removed(line, removed);
    line.cut = false;
    line.changed = true;
    redraw_rest(line);
}

void delete_before_cursor(Line& line) {
    if (line.cursor == 0) return;
    move_to(line, line.cursor - 1);
    // This has to be read before the deletion, which puts another character into the cell.
    const bool was_point = line.is_point(line.cell(line.cursor));
    delete_at_cursor(line);
    // An automatic point would come straight back, so the digit that brought it goes too.
    if (was_point && line.cursor == line.limit) delete_before_cursor(line);
}

void delete_all(Line& line) {
    move_to(line, 0);
    std::ranges::fill(line.text, ' ');
    line.separators = 0;
    line.cut = false;
    line.changed = true;
    reset_limit(line);
    redraw_rest(line);
}

void toggle_inserting(Line& line) {
    line.inserting = !line.inserting;
    dos::console::set_cursor_shape(line.inserting ? pc::video::CursorShape::block
                                                  : pc::video::CursorShape::normal);
}

void edit_in_box(Line& line, pc::KeyCode key) {
    switch (key) {
        case pc::key::right: return move_right(line);
        case pc::key::left: return move_left(line);
        case pc::key::home: return move_to(line, 0);
        case pc::key::end: return move_behind_text(line);
        case pc::key::insert: return toggle_inserting(line);
        case pc::key::del: return delete_at_cursor(line);
        case pc::key::alt_del: return delete_all(line);
        case pc::key::backspace: return delete_before_cursor(line);
        default: return;
    }
}

// Without a box there are no cursor keys, so the cursor is always behind the last character typed
// and backspace takes that one. The screen is handled by rub_out, so the cursor is counted down
// directly and not through move_to, which would write a second backspace.
void edit_without_box(Line& line, pc::KeyCode key) {
    if (key != pc::key::backspace || line.cursor == 0) return;
    rub_out();
    note_removed(line, std::exchange(line.cell(--line.cursor), ' '));
    line.cut = false;
    line.changed = true;
}

bool is_letter(char character) {
    return dos::upper_case(character) >= 'A' && dos::upper_case(character) <= 'Z';
}

// Month names and the blanks and commas between them belong to dates as much as digits do.
bool accepts(const Line& line, char character) {
    switch (line.format.kind) {
        case LineKind::text: return true;
        case LineKind::logical: return dos::contains(logical_letters, {&character, 1});
        case LineKind::date:
            if (line.is_separator(character)) return line.separators < separators_in_a_date;
            return dos::is_digit(character) || is_letter(character) || character == ' ' ||
                   character == ',';
        case LineKind::number:
            return dos::is_digit(character) || (line.takes_decimals() && !line.has_point() &&
                                                (character == decimal_point || character == '-'));
    }
    return false;
}

// Whether every reader would still take the text, or, for a number that is being typed, would take
// it once one more digit is typed behind it.
bool keeps_shape(LineKind kind, std::string_view text) {
    switch (kind) {
        case LineKind::number:
            // The added digit lets unfinished numbers through: "-" is tested as "-0" and "12." as
            // "12.0".
            return dbase::is_field_value({.name = {}, .type = dbase::numeric_field},
                                         std::string(dos::trim(text)) + '0');
        case LineKind::logical:
            return dbase::is_field_value({.name = {}, .type = dbase::logical_field}, text);
        default: return true;
    }
}

void overwrite(Line& line, char character) {
    const char replaced = std::exchange(line.cell(line.cursor), character);
    line.changed = true;
    if (line.is_separator(character) && !line.is_separator(replaced)) ++line.separators;
    note_removed(line, replaced);
    if (line.is_point(character)) {
        // A point typed early ends the number early: at cell 2 of a box of width 8 with 2 decimals
        // the limit becomes 5, which leaves cells 3 and 4 for the decimals.
        line.limit = std::min(line.format.width, line.cursor + line.format.decimals + 1);
    }
    move_to(line, line.cursor + 1);
}

// The last cell drops out to make room. Inserting X in front of "AB  " gives "XAB " and loses only
// a blank; in front of "ABCD" it gives "XABC" and marks the line as cut.
void insert(Line& line, char character) {
    const char pushed_out = line.text.back();
    line.text.pop_back();
    line.text.insert(line.text.begin() + line.cursor, character);
    line.changed = true;
    note_removed(line, pushed_out);
    if (pushed_out != ' ') line.cut = true;
    move_to(line, line.cursor + 1);
    redraw_rest(line);
}

// Points and separators give a value its shape: they are never inserted, nor is a separator pushed.
bool would_insert(Line& line, char character) {
    return line.inserting && line.cursor < line.limit - 1 && !line.is_point(character) &&
           !line.is_separator(character) && !line.is_separator(line.cell(line.cursor));
}

// Tries the edit on a copy, so that the outcome can be judged before anything changes. It must
// place characters just as insert and overwrite do, or the test would judge a different text.
std::string text_with(const Line& line, char character, bool inserting) {
    std::string text = line.text;
    if (inserting) {
        text.pop_back();
        text.insert(text.begin() + line.cursor, character);
    } else {
        text[static_cast<std::size_t>(line.cursor)] = character;
    }
    return text;
}

void type_character(Line& line, char character) {
    // The accepted logical letters are capitals, so this comes before the tests.
    if (line.format.kind == LineKind::logical) character = dos::upper_case(character);
    // Decided once, so that the text tested and the edit carried out are of the same kind.
    const bool inserting = would_insert(line, character);
    if (!accepts(line, character) ||
        !keeps_shape(line.format.kind, text_with(line, character, inserting))) {
        beep();
    } else if (inserting) {
        insert(line, character);
    } else {
        overwrite(line, character);
    }
}

// Runs after every key, so a cursor key that reaches the limit can bring the point as well. With
// width 8 and 2 decimals the fifth digit moves the cursor to cell 5; the point goes there and the
// limit rises to 8, ready for the decimals.
void add_automatic_point(Line& line) {
    if (line.takes_decimals() && line.cursor == line.limit && !line.at_end() && !line.has_point() &&
        keeps_shape(line.format.kind, text_with(line, decimal_point, false))) {
        overwrite(line, decimal_point);
    }
}

void handle_key(Line& line, pc::KeyCode key) {
    // Taken before the key is handled, as the key may move both cursor and limit. A character at
    // the limit is not stored but marks the line as cut.
    const bool at_limit = line.cursor >= line.limit;
    if (at_limit) beep();

    if (!pc::is_extended(key) && key != pc::key::backspace) {
        if (at_limit) {
            line.cut = true;
        } else {
            type_character(line, static_cast<char>(key));
        }
    } else if (line.format.boxed()) {
        edit_in_box(line, key);
    } else {
        edit_without_box(line, key);
    }
    add_automatic_point(line);
}

void open_box(Line& line, const std::optional<Prefill>& edit_prefill) {
    std::string beside;
    if (edit_prefill) {
        // The prefill is laid over the blanks, so a short one keeps its padding: "12.5" in a box
        // of 8 is followed by four blanks. One that is too long makes the text grow, and the
        // resize below trims it.
        line.text.replace(0, edit_prefill->text.size(), edit_prefill->text);
        if (!edit_prefill->message.empty()) beside = " " + edit_prefill->message;
    }
    line.text.resize(static_cast<std::size_t>(line.format.width));
    dos::print("[%-*s]%s", line.format.width, line.text, beside);
    // Steps back over the text beside the box, the closing bracket and all cells, which puts the
    // cursor on cell 0 as the Line expects.
    print_char_run('\b', line.format.width + 1 + static_cast<int>(beside.size()));
}

}  // namespace

LineFormat line_format_of(const dbase::field_info& field) {
    switch (field.type) {
        case dbase::numeric_field:
        case dbase::float_field: return {field.length, LineKind::number, field.decimals};
        // A date's box has a width of its own, independent of the field's length, because dates
        // are typed in other forms than the stored one.
        case dbase::date_field: return {LineFormat::date_box_width, LineKind::date};
        case dbase::logical_field: return {field.length, LineKind::logical};
        default: return {field.length};
    }
}

TypedLine edit_typed_line(LineFormat format, const std::optional<Prefill>& edit_prefill) {
    dos::console::set_cursor_shape(pc::video::CursorShape::normal);
    Line line{format, std::string(static_cast<std::size_t>(format.width), ' ')};
    if (format.boxed()) open_box(line, edit_prefill);
    // Needed after the prefill is in place: one that already holds a point opens the whole width.
    reset_limit(line);

    for (pc::KeyCode key = read_key(); key != pc::key::enter; key = read_key()) {
        handle_key(line, key);
    }
    // Insert mode may have left the block cursor on.
    dos::console::set_cursor_shape(pc::video::CursorShape::normal);
    // The line counts as kept only if a box opened with a prefill and no key changed its text.
    // Typing the same characters again counts as a change.
    return {line.text, line.cut, format.boxed() && edit_prefill.has_value() && !line.changed};
}

std::string edit_field_line(LineFormat format, const std::optional<Prefill>& edit_prefill) {
    return edit_typed_line(format, edit_prefill).text;
}

// Takes off the padding that the editor leaves: "NAME   " gives "NAME". Text that begins with a
// space gives an empty word, and text without a space comes back whole.
std::string keep_first_word(std::string_view text) {
    return std::string(text.substr(0, text.find_first_of(" \r")));
}

std::string ask_word(std::string_view question, int width) {
    prompt(question);
    return keep_first_word(edit_field_line({width}));
}

}  // namespace manager
