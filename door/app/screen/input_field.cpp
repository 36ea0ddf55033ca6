#include "door/app/screen/input_field.h"

#include <algorithm>
#include <cstdlib>

#include "dbase/field_value.h"
#include "door/app/screen/output.h"
#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/console.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr int widest_with_cursor_keys = 58;
constexpr int typed_number_digits = 5;  // more only where the maximum has more
constexpr std::string_view logical_keys = "TFYNtfyn?";

bool inserting = false;

// The caller's cursor always stands on `position`.
struct Editor {
    int width = 0;
    bool numeric = false;
    bool logical = false;
    bool date = false;
    int decimals = 0;

    std::string text;
    int position = 0;
    int limit = 0;  // characters can be typed before this position
    bool point_entered = false;
    // The first character typed starts the text afresh: it holds an existing value that was too
    // wide to show, or what is no number in a number's box.
    bool starts_afresh = false;
    bool cut = false;      // a character found no room, and nothing was taken away since
    bool changed = false;  // a key has changed the text since the box opened

    char& at(int index) { return text[static_cast<std::size_t>(index)]; }
    bool takes_point() const { return numeric && decimals > 0; }
    bool point_at(int index) { return numeric && index < width && at(index) == '.'; }
    bool has_cursor_keys() const { return limit <= widest_with_cursor_keys; }
};

pc::KeyCode key_or_exit() {
    const pc::KeyCode key = wait_key();
    if (key == key_exit_request) std::exit(EXIT_FAILURE);
    return key;
}

// Until there is a point, a number ends where its whole part must.
void forget_point(Editor& editor) {
    editor.point_entered = false;
    editor.limit = editor.takes_point() ? editor.width - editor.decimals - 1 : editor.width;
}

void note_point(Editor& editor) {
    editor.point_entered = true;
    editor.limit = editor.position + editor.decimals + 1;
}

void blank_text(Editor& editor) {
    editor.text.assign(static_cast<std::size_t>(editor.width), ' ');
    forget_point(editor);
}

// Moves right by printing what stands there.
void print_up_to(Editor& editor, int end) {
    bbs_print({&editor.at(editor.position), &editor.at(end)});
    editor.position = end;
}

void back_to(Editor& editor, int position) {
    if (position < editor.position) ansi_left(editor.position - position);
    editor.position = position;
}

void store(Editor& editor, char character) {
    editor.at(editor.position) = character;
    editor.changed = true;
    print_up_to(editor, editor.position + 1);
}

void move_right(Editor& editor) {
    if (editor.position == editor.width) return;
    print_up_to(editor, editor.position + (editor.point_at(editor.position + 1) ? 2 : 1));
}

void move_left(Editor& editor) {
    if (editor.position == 0) return;
    back_to(editor, editor.position - 1);
    if (editor.position > 0 && editor.point_at(editor.position)) {
        back_to(editor, editor.position - 1);
    }
}

void move_home(Editor& editor) {
    if (editor.position > 0) ansi_restore_cursor();
    editor.position = 0;
}

void move_to_end(Editor& editor) {
    print_up_to(editor, editor.width);
    back_to(editor, static_cast<int>(dos::trim_right(editor.text).size()));
}

void delete_character(Editor& editor) {
    const int position = editor.position;
    if (position == editor.width) return;
    if (editor.point_at(position)) forget_point(editor);

    editor.text.erase(static_cast<std::size_t>(position), 1).push_back(' ');
    editor.cut = false;
    editor.changed = true;
    print_up_to(editor, editor.width);
    back_to(editor, position);
}

void clear(Editor& editor) {
    blank_text(editor);
    editor.cut = false;
    editor.changed = true;
    ansi_restore_cursor();
    bbs_print(editor.text);
    ansi_restore_cursor();
    editor.position = 0;
}

void backspace(Editor& editor) {
    if (!editor.has_cursor_keys()) {
        ansi_rubout(1);
        editor.at(--editor.position) = ' ';
        editor.cut = false;
        editor.changed = true;
        return;
    }
    back_to(editor, editor.position - 1);
    const bool was_point = editor.point_at(editor.position);
    delete_character(editor);

    // A point that came by itself would come straight back, so its digit goes with it.
    if (was_point && editor.position == editor.limit && editor.position > 0) backspace(editor);
}

void handle_extended_key(Editor& editor, pc::KeyCode key) {
    switch (key) {
        case pc::key::right: move_right(editor); break;
        case pc::key::left: move_left(editor); return;
        case pc::key::home: move_home(editor); return;
        case pc::key::end: move_to_end(editor); break;
        case pc::key::del: delete_character(editor); break;
        case pc::key::insert: set_insert_mode(!inserting); return;
        case pc::key::alt_y:
        case pc::key::alt_d: clear(editor); break;
        default: return;
    }
    editor.starts_afresh = false;  // these keys print it, or move in it
}

// Shifts the rest one place to the right, from the far end; the last character is lost.
void open_gap(Editor& editor) {
    const int gap = editor.position;
    const bool loses_point = editor.point_at(editor.limit - 1);
    if (editor.at(editor.limit - 1) != ' ') editor.cut = true;

    print_up_to(editor, editor.limit - 1);
    while (editor.position > gap) {
        store(editor, editor.at(editor.position - 1));
        back_to(editor, editor.position - 2);
    }
    if (loses_point) forget_point(editor);
}

// What the text would be if the character were typed now: `type_character` without the screen.
std::string text_after(const Editor& editor, char character) {
    std::string text = editor.starts_afresh ? std::string(editor.text.size(), ' ') : editor.text;
    const auto position = static_cast<std::size_t>(editor.position);
    const bool opens_gap = inserting && editor.position < editor.limit - 1;
    if (opens_gap && !(editor.numeric && character == '.')) {
        text.erase(static_cast<std::size_t>(editor.limit - 1), 1).insert(position, 1, character);
    } else {
        text[position] = character;
    }
    return text;
}

// A number on its way: a minus only in front, one point at most, and no gap before the end.
bool is_number_so_far(std::string_view text) {
    text = dos::trim_right(text);
    if (text.starts_with('-')) text.remove_prefix(1);
    const auto in_number = [](char c) { return dos::is_digit(c) || c == '.'; };
    return std::ranges::all_of(text, in_number) && std::ranges::count(text, '.') <= 1;
}

bool accepts(const Editor& editor, pc::KeyCode key) {
    if (editor.logical) return logical_keys.find(static_cast<char>(key)) != logical_keys.npos;
    if (!editor.numeric) return true;
    const bool part_of_number =
        dos::is_digit(key) ||
        ((key == '.' || key == '-') && editor.takes_point() && !editor.point_entered);
    return part_of_number && is_number_so_far(text_after(editor, static_cast<char>(key)));
}

// Only a box as narrow as a frame showed what it held. Its cursor stands on its first place.
void start_afresh(Editor& editor) {
    blank_text(editor);
    editor.starts_afresh = false;
    if (editor.width > widest_frame) return;
    bbs_print(editor.text);
    ansi_restore_cursor();
}

void type_character(Editor& editor, char character) {
    if (editor.starts_afresh) start_afresh(editor);

    if (editor.logical) character = dos::upper_case(character);
    if (editor.numeric && character == '.') {
        note_point(editor);
    } else if (inserting && editor.position < editor.limit - 1) {
        open_gap(editor);
    } else if (editor.point_at(editor.position)) {
        forget_point(editor);
    }
    store(editor, character);
}

void handle_character(Editor& editor, pc::KeyCode key) {
    const bool typable = pc::key::is_typable(key);
    if (key == pc::key::ctrl('Y') && editor.has_cursor_keys()) {
        clear(editor);
    } else if (key == pc::key::backspace && editor.position > 0) {
        backspace(editor);
    } else if (editor.position >= editor.limit || (typable && !accepts(editor, key))) {
        if (typable && editor.position >= editor.limit) editor.cut = true;
        bbs_print("\a");
    } else if (typable) {
        type_character(editor, static_cast<char>(key));
    }
}

// Behind a gap the point would make the number none: the caller is left at the limit instead.
void place_point_when_due(Editor& editor) {
    if (!editor.takes_point() || editor.point_entered || editor.position != editor.limit) return;
    std::string with_point = editor.text;
    with_point[static_cast<std::size_t>(editor.position)] = '.';
    if (!is_number_so_far(with_point)) return;
    note_point(editor);
    store(editor, '.');
}

void edit(Editor& editor) {
    for (;;) {
        const pc::KeyCode key = key_or_exit();
        if (door_state.ext_key_code != 0 && editor.has_cursor_keys()) {
            handle_extended_key(editor, door_state.ext_key_code);
        } else if (key == pc::key::enter) {
            return;
        } else if (!pc::is_extended(key)) {
            handle_character(editor, key);
        }
        place_point_when_due(editor);
    }
}

void start_from(Editor& editor, std::string_view existing) {
    // Other programs store numbers right-aligned; they are edited as their values.
    if (editor.numeric) existing = dos::trim_left(existing);
    editor.text = existing;
    editor.text.resize(static_cast<std::size_t>(editor.width), ' ');
    editor.starts_afresh = editor.width > widest_frame;
    editor.point_entered = editor.takes_point();
    editor.limit = editor.width;
}

// A stored date as the frame starts from. One that is no date is edited as it is stored, and the
// kit's message about it goes beside the frame: in it, the caller would type over the message.
struct ShownDate {
    std::string text;
    std::string message;  // empty for a date
};

ShownDate date_as_shown(std::string_view stored) {
    ShownDate shown{.text = std::string(stored), .message = {}};
    if (dbase::failed(
            dbase::cds2s(shown.text, dbase::gregorian_date, stored, dbase::stored_date))) {
        shown.message = dbase::derror_text();
        dbase::dset_status(dbase::status_ok);
    }
    return shown;
}

// A date typed over a stored one, in the stored form. What is no date in that reading comes back as
// blanks, which no reader takes for a date: as typed, 02/29/00 over a day of 1900 would be read in
// the usual window, as a day of 2000.
std::string date_typed_over(std::string_view stored, const std::string& typed) {
    std::string date = dbase::parse_date_over(typed, stored).value_or("");
    date.resize(typed.size(), ' ');
    return date;
}

// Whether every reader of a table takes the text as a value of the answer's type. Only numbers and
// logicals are judged here: a date is typed in other forms than the one it is stored in.
bool is_value(const Editor& editor, std::string_view text) {
    char type = dbase::character_field;
    if (editor.numeric) type = dbase::numeric_field;
    if (editor.logical) type = dbase::logical_field;
    return dbase::is_field_value({.name = {}, .type = type, .length = editor.width}, text);
}

// What the box starts from. A number that another program wrote with an exponent is edited written
// out, where that fits; any other text in a number's box is shown as it stands, since it is kept
// unless the caller changes it.
std::string starting_text(const Editor& editor, std::string_view value) {
    if (!editor.numeric || is_value(editor, value)) return std::string(value);
    const dbase::field_info field{.name = {},
                                  .type = dbase::numeric_field,
                                  .length = editor.width,
                                  .decimals = editor.decimals};
    return dbase::written_out(field, value).value_or(std::string(value));
}

// A number or a logical that is given as typed, a logical in upper case; anything else as a blank.
std::string as_value(const Editor& editor, std::string text) {
    if (editor.logical) text = dos::to_upper(text);
    if (!is_value(editor, text)) text.assign(text.size(), ' ');
    return text;
}

}  // namespace

Answer input_answer(int width, char type, int decimals, std::optional<std::string_view> existing) {
    type = dos::upper_case(type);
    if (type == dbase::date_field) width = std::max(width, date_answer_width);
    Editor editor;
    editor.width = width;
    editor.numeric = dbase::is_number_type(type);
    editor.logical = type == dbase::logical_field;
    editor.date = type == dbase::date_field;
    editor.decimals = decimals;
    blank_text(editor);

    // A blank value is typed anew: it is no date to convert, and a number still needs its point.
    // So is a value that is not of the field's type, which could only be given back as a blank,
    // unless it stands in a number's box.
    const std::string start = starting_text(editor, dos::without_padding(existing.value_or("")));
    const std::string_view value = start;
    const bool editing = !value.empty() && (editor.numeric || is_value(editor, value));
    const bool editing_date = editing && type == dbase::date_field;

    const ShownDate shown = editing_date ? date_as_shown(value) : ShownDate{};
    const bool framed = width <= widest_frame;
    if (framed) bbs_printf(Prompt::open_bracket);
    if (width <= widest_with_cursor_keys) ansi_save_cursor();  // where Home goes
    if (editing) start_from(editor, editing_date ? std::string_view(shown.text) : value);
    if (editing && !is_value(editor, value)) editor.starts_afresh = true;
    if (framed) {
        bbs_print(editor.text);
        bbs_printf(Prompt::close_bracket);
        if (!shown.message.empty()) bbs_print(" " + shown.message);
        ansi_restore_cursor();
    }

    edit(editor);

    // A date that lost a character is not the one typed, and comes back as no date at all. The form
    // that is shown has no century, which the stored date keeps for the year's two digits.
    const bool kept = existing.has_value() && !editor.changed;
    if (editor.date && editor.cut) return {std::string(editor.text.size(), ' '), kept};
    if (editing_date) return {date_typed_over(value, editor.text), kept};
    return {as_value(editor, editor.text), kept};
}

std::string input_field(int width, char type, int decimals) {
    return input_answer(width, type, decimals).text;
}

std::int32_t input_number(int digits) {
    return dos::text_to_long(input_field(digits, dbase::numeric_field));
}

char input_letter() {
    return dos::upper_case(input_field(1).front());
}

std::int32_t read_typed_number(pc::KeyCode first_key, std::int32_t maximum) {
    if (!dos::is_digit(first_key)) return 0;
    const int max_digits = std::max(typed_number_digits, dos::digit_count(maximum));

    std::int64_t value = first_key - '0';
    bbs_printf("%d", value);
    for (int digits = 1; digits > 0;) {
        const pc::KeyCode key = key_or_exit();
        const std::int64_t longer = value * 10 + (key - '0');
        if (key == pc::key::enter) break;
        if (key == pc::key::backspace) {
            ansi_rubout(1);
            value /= 10;
            --digits;
        } else if (dos::is_digit(key) && longer <= maximum && digits < max_digits) {
            bbs_printf("%c", key);
            value = longer;
            ++digits;
        }
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, maximum));
}

bool insert_mode() {
    return inserting;
}

void set_insert_mode(bool on) {
    inserting = on;
    dos::console::set_cursor_shape(on ? pc::video::CursorShape::block
                                      : pc::video::CursorShape::normal);
}

}  // namespace door
