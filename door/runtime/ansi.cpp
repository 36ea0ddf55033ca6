/*
 * Takes an escape sequence apart and performs it on the local console. `ansi_parse` moves
 * characters from the text, or from the screen file once the text has run out, into
 * `ansi_sequence` and splits off the parameters; `ansi_dispatch` then chooses an action by the
 * last character. Everything passes through the one `ansi_context`, so the helpers for the actions
 * count on a parse just before them. What stands in `ansi_sequence` afterwards is meant for the
 * caller, which is why the colour and position actions may rewrite it.
 */
#include "door/runtime/ansi.h"

#include <algorithm>
#include <optional>

#include "platform/dos/ansi_driver.h"
#include "platform/dos/console.h"
#include "platform/dos/text.h"

namespace door {
namespace {

namespace console = dos::console;
namespace video = pc::video;

constexpr char escape = '\x1b';
constexpr std::size_t max_sequence_length = 80;

// Collecting a sequence.

// A NUL ends a text, wherever it stands.
std::optional<char> take_character() {
    std::string_view& text = ansi_context.ansi_text_ptr;
    char character = '\0';
    // The NUL itself stays in the text, so a further call stops there as well, or reads on from
    // the file. A read that stores nothing leaves `character` at NUL and counts as the end.
    if (!text.empty() && text.front() != '\0') {
        character = text.front();
        text.remove_prefix(1);
    } else if (ansi_context.ansi_from_file && ansi_context.ansi_file_handle) {
        ansi_context.ansi_file_handle->read({&character, 1});
    }
    if (character == '\0') return std::nullopt;
    return character;
}

enum class State { parameter_start, numeric, quoted, after_quote };

// The state after a character that belongs to the parameter; nothing for one that ends it.
std::optional<State> continue_parameter(State state, char character) {
    // Between quotes a letter or a semicolon is part of the parameter, so "a;b" stays one, quotes
    // included.
    if (state == State::quoted) return character == '"' ? State::after_quote : State::quoted;
    if (state == State::parameter_start && character == '"') return State::quoted;
    // A digit straight after the closing quote does not continue the parameter;
    // `collect_parameters` then takes it for the final character.
    if (state != State::after_quote && dos::is_digit(character)) return State::numeric;
    return std::nullopt;
}

bool add_parameter(std::string_view parameter) {
    if (ansi_context.ansi_param_count == max_ansi_params) return false;
    ansi_context.ansi_params[ansi_context.ansi_param_count++] = parameter;
    return true;
}

bool collect_parameters() {
    std::string& sequence = ansi_context.ansi_sequence;
    const std::size_t first = sequence.size();
    std::size_t start = first;
    State state = State::parameter_start;

    while (sequence.size() < max_sequence_length) {
        const std::optional<char> character = take_character();
        if (!character) return false;
        const std::size_t position = sequence.size();
        sequence += *character;

        if (const std::optional<State> next = continue_parameter(state, *character)) {
            state = *next;
            continue;
        }
        // This views `sequence` itself, so it is good only until the next append; `add_parameter`
        // copies it into a string.
        const std::string_view parameter =
            std::string_view(sequence).substr(start, position - start);
        // A leading mark is a parameter by itself: ESC[?7h gives "?" and "7", the pair that
        // `set_line_wrap` compares.
        if (position == first && (*character == '=' || *character == '?')) {
            add_parameter({&*character, 1});
        } else if (*character != ';') {
            // An empty parameter before the final character is not counted, so ESC[K has none; one
            // before a semicolon is, so ESC[;5H has two.
            return parameter.empty() || add_parameter(parameter);
        } else if (!add_parameter(parameter)) {
            return false;
        }
        start = sequence.size();
        state = State::parameter_start;
    }
    return false;
}

// Acting it out.

bool parameters_are(std::initializer_list<std::string_view> expected) {
    const auto& given = ansi_context.ansi_params;
    // With both ends given, the lengths must agree too: "2" and "3" together do not pass for "2".
    return std::equal(expected.begin(), expected.end(), given.begin(),
                      given.begin() + ansi_context.ansi_param_count);
}

// A distance or a position. Any number beyond the screen is as good as another.
int count_parameter(int index) {
    if (index >= ansi_context.ansi_param_count) return 1;
    return std::min(dos::text_to_long(ansi_context.ansi_params[index]), video::columns + 1);
}

void move_cursor_by(int right, int down) {
    const int steps = count_parameter(0);
    console::move_cursor(console::cursor_column() + right * steps,
                         console::cursor_row() + down * steps);
}

void report_position() {
    // At row 5, column 10 the answer is ESC[5;10R, in place of the request.
    ansi_context.ansi_sequence =
        dos::format("%c[%d;%dR", escape, console::cursor_row(), console::cursor_column());
}

void set_line_wrap(bool on) {
    if (parameters_are({"=", "7"}) || parameters_are({"?", "7"})) ansi_context.ansi_line_wrap = on;
}

// The console driver knows every code but this one, which leaves only the plain foreground.
video::Attribute with_rendition(video::Attribute attribute, int code) {
    constexpr int faint = 2;
    return code == faint ? attribute & video::plain
                         : dos::ansi_driver::with_rendition(attribute, code);
}

void set_colours(bool colours_on) {
    if (!colours_on) {
        ansi_context.ansi_sequence.clear();
        return;
    }
    for (int index = 0; index < ansi_context.ansi_param_count; ++index) {
        const int code = dos::text_to_long(ansi_context.ansi_params[index]);
        // The codes build on one another and on the attribute left by the sequence before.
        ansi_context.ansi_attr = with_rendition(ansi_context.ansi_attr, code);
        console::set_attribute(ansi_context.ansi_attr);
    }
}

}  // namespace

bool ansi_parse() {
    // The strings in `ansi_params` are not cleared, so those at or past the count are leftovers.
    ansi_context.ansi_param_count = 0;
    ansi_context.ansi_sequence.clear();
    ansi_context.ansi_sequence += escape;
    if (take_character() != '[') return false;
    ansi_context.ansi_sequence += '[';
    return collect_parameters();
}

void ansi_dispatch(bool colours_on) {
    if (!ansi_parse()) return;
    switch (ansi_context.ansi_sequence.back()) {
        case 'A': move_cursor_by(0, -1); break;
        case 'B': move_cursor_by(0, 1); break;
        case 'C': move_cursor_by(1, 0); break;
        case 'D': move_cursor_by(-1, 0); break;
        case 'H':
        // The sequence names the row first, the console the column: ESC[5;10H calls
        // `move_cursor(10, 5)`.
        case 'f': console::move_cursor(count_parameter(1), count_parameter(0)); break;
        case 'J':
            if (parameters_are({"2"})) console::clear();
            break;
        case 'K': ansi_erase_line(); break;
        case 'm': set_colours(colours_on); break;
        case 'n':
            if (parameters_are({"6"})) report_position();
            break;
        case 's': ansi_save_position(); break;
        case 'u': ansi_restore_position(); break;
        case 'h': set_line_wrap(true); break;
        case 'l': set_line_wrap(false); break;
    }
}

// The last column is spared: a blank there would wrap, and might scroll the window.
void ansi_erase_line() {
    if (ansi_context.ansi_param_count != 0) return;
    // Writing the blanks moves the cursor, so its place is noted beforehand and put back.
    const int column = console::cursor_column();
    const int row = console::cursor_row();
    for (int cell = column; cell < video::columns; ++cell) console::write(" ");
    console::move_cursor(column, row);
}

void ansi_save_position() {
    if (ansi_context.ansi_param_count != 0) return;
    ansi_context.ansi_saved_row = console::cursor_row();
    ansi_context.ansi_saved_col = console::cursor_column();
}

void ansi_restore_position() {
    if (ansi_context.ansi_param_count != 0) return;
    console::move_cursor(ansi_context.ansi_saved_col, ansi_context.ansi_saved_row);
}

}  // namespace door
