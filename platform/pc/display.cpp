#include "platform/pc/display.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/host/terminal.h"
#include "platform/pc/code_page.h"
#include "platform/pc/video.h"
#include "platform/pc/wiring.h"

namespace pc::display {
namespace {

using video::Attribute;
using video::Cell;
using video::CursorShape;
using video::Position;

constexpr std::string_view own_colours = "\x1b[0m";
constexpr std::string_view erase_screen = "\x1b[H\x1b[J";
constexpr std::string_view erase_below = "\x1b[J";
constexpr std::string_view own_cursor = "\x1b[0 q";
constexpr std::string_view block_cursor = "\x1b[1 q";
constexpr std::string_view underline_cursor = "\x1b[3 q";

constexpr int first_foreground = 30;
constexpr int first_background = 40;
constexpr int first_bright_foreground = 90;

// What the terminal shows, in its own rows and columns. An empty optional is not known.
struct Picture {
    std::array<std::array<std::optional<Cell>, video::columns>, video::rows> cells;
    std::optional<Position> cursor;
    std::optional<Attribute> colours;
    std::optional<CursorShape> cursor_shape;
};

struct Display {
    bool on = false;
    bool used = false;   // there has been something to show
    bool stale = false;  // the picture has to be painted though no cell has changed
    host::TerminalSize size;
    std::optional<Picture> picture;  // nothing while the terminal shows someone else's text
    std::string unsent;
} state;

host::TerminalSize terminal_size() {
    return host::terminal_size().value_or(host::TerminalSize{video::rows, video::columns});
}

int visible_rows() {
    return std::min(state.size.rows, video::rows);
}

int visible_columns() {
    return std::min(state.size.columns, video::columns);
}

// Where the screen lies on a terminal too small for it: the rows kept in view at the terminal's
// bottom, and above them the part of the other rows that holds the cursor. The same goes for the
// columns, without any kept.
struct Layout {
    int upper_rows = 0;  // of the terminal, above the kept ones
    int top = 0;         // the screen's row in the terminal's first
    int kept_from = 0;   // the screen's first kept row
    int left = 0;        // the screen's column in the terminal's first
};

Layout layout() {
    const Position cursor = video::cursor();
    // A terminal with no room above the kept rows shows the part that holds the cursor after all.
    const int kept =
        video::bottom_rows_in_view() < visible_rows() ? video::bottom_rows_in_view() : 0;
    const int upper_rows = visible_rows() - kept;
    const int kept_from = video::rows - kept;
    const int cursor_row = std::min(cursor.row, kept_from - 1);
    return {.upper_rows = upper_rows,
            .top = std::clamp(cursor_row - upper_rows + 1, 0, kept_from - upper_rows),
            .kept_from = kept_from,
            .left = std::max(cursor.column - visible_columns() + 1, 0)};
}

// The screen's cell that the terminal shows at that place.
Position screen_place(const Layout& layout, Position place) {
    const int row = place.row < layout.upper_rows
                        ? layout.top + place.row
                        : layout.kept_from + place.row - layout.upper_rows;
    return {row, layout.left + place.column};
}

Position cursor_on_terminal() {
    const Layout at = layout();
    const Position cursor = video::cursor();
    const int row = cursor.row >= at.kept_from ? at.upper_rows + cursor.row - at.kept_from
                                               : cursor.row - at.top;
    return {row, cursor.column - at.left};
}

void move_to(Position place) {
    if (state.picture->cursor == place) return;
    state.picture->cursor = place;
    state.unsent +=
        "\x1b[" + std::to_string(place.row + 1) + ';' + std::to_string(place.column + 1) + 'H';
}

void select_colours(Attribute attribute) {
    if (state.picture->colours == attribute) return;
    state.picture->colours = attribute;
    const int foreground = video::swap_red_and_blue(attribute) +
                           (attribute & video::bright ? first_bright_foreground : first_foreground);
    const int background =
        video::swap_red_and_blue(attribute >> video::background_shift) + first_background;
    state.unsent += "\x1b[0;" + std::to_string(foreground) + ';' + std::to_string(background) +
                    (attribute & video::blink ? ";5m" : "m");
}

void select_cursor_shape(CursorShape shape) {
    if (state.picture->cursor_shape == shape) return;
    state.picture->cursor_shape = shape;
    state.unsent += shape == CursorShape::block ? block_cursor : underline_cursor;
}

// After the last column the cursor counts as off the picture, so the next cell moves it first and
// the terminal never gets to wrap.
void paint_cell(Position place, Cell cell) {
    state.picture->cells[place.row][place.column] = cell;
    move_to(place);
    select_colours(cell.attribute);
    append_glyph(state.unsent, cell.character);
    ++state.picture->cursor->column;
}

// What the terminal showed before us is pushed up into its history, not erased.
void make_room() {
    state.size = terminal_size();
    state.unsent += own_colours;
    state.unsent.append(static_cast<std::size_t>(state.size.rows), '\n');
    state.unsent += erase_screen;
    state.picture = Picture{};
}

void paint_picture() {
    if (!state.picture) make_room();
    const Layout at = layout();
    for (int row = 0; row < visible_rows(); ++row) {
        for (int column = 0; column < visible_columns(); ++column) {
            const Cell cell = video::cell_at(screen_place(at, {row, column}));
            if (state.picture->cells[row][column] != cell) paint_cell({row, column}, cell);
        }
    }
    move_to(cursor_on_terminal());
    select_cursor_shape(video::cursor_shape());
}

void paint_changes() {
    const video::Changes changes = video::take_changes();
    state.used |= changes.picture;
    if (changes.picture || state.stale) paint_picture();
    if (changes.bell) state.unsent += '\a';
    state.stale = false;
}

// How many of the terminal's rows, from the top, hold all that can be seen.
int rows_in_use() {
    const auto shows_something = [](const std::optional<Cell>& cell) {
        return cell && (cell->character != ' ' || cell->attribute >> video::background_shift != 0);
    };
    int count = visible_rows();
    while (count > 0 && std::ranges::none_of(state.picture->cells[count - 1], shows_something)) {
        --count;
    }
    return count;
}

void step_below_picture() {
    const int free_row = std::max(rows_in_use(), cursor_on_terminal().row);
    move_to({std::min(free_row, state.size.rows - 1), 0});
    state.unsent += own_colours;
    state.unsent += own_cursor;
    if (free_row == state.size.rows) state.unsent += '\n';
    state.unsent += erase_below;
}

}  // namespace

void switch_on() {
    state.on = true;
    state.stale = state.used;
}

void switch_off() {
    if (!state.on) return;
    paint_changes();
    if (state.picture) step_below_picture();
    state.picture.reset();
    state.on = false;
}

bool is_on() {
    return state.on;
}

void resize() {
    if (!state.picture) return;
    state.size = terminal_size();
    state.unsent += own_colours;
    state.unsent += erase_screen;
    state.picture = Picture{};
    state.stale = true;
}

void paint() {
    if (flush() > 0 || !state.on) return;
    paint_changes();
    flush();
}

std::size_t flush() {
    if (state.unsent.empty()) return 0;
    if (const auto count = host::write_terminal(state.unsent)) {
        state.unsent.erase(0, *count);
    } else {
        state = {};
    }
    return state.unsent.size();
}

bool stalled() {
    return !state.unsent.empty();
}

}  // namespace pc::display
