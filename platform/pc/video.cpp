/*
 * Keeps one screen in memory, which is changed either through `bios` or by the direct calls. Both
 * routes work on the same cells and the same cursor, and a change raises a flag in
 * `screen.changes`. `take_changes` hands those flags over and clears them, so a display can tell
 * whether it has to catch up. The cursor stays on the screen throughout: a move off it is refused,
 * and typing wraps and scrolls.
 */
#include "platform/pc/video.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/pc/wiring.h"

namespace pc::video {
namespace {

struct Screen {
    std::array<std::array<Cell, columns>, rows> cells;
    Position cursor;
    CursorShape cursor_shape = CursorShape::normal;
    int bottom_rows_in_view = 0;
    Changes changes;
} screen;

bool on_screen(Position position) {
    return position.row >= 0 && position.row < rows && position.column >= 0 &&
           position.column < columns;
}

Area clipped(Area area) {
    return {std::max(area.top, 0), std::max(area.left, 0), std::min(area.bottom, rows - 1),
            std::min(area.right, columns - 1)};
}

// The cursor stays; the run goes on in the next row.
void write_cells(Cell cell, int count) {
    // Past the last cell `put_cell` drops the rest, so a run neither scrolls nor starts again at
    // the top. From row 24, column 78, a count of 5 fills cells 1998 and 1999, and 2000 to 2002
    // fall on row 25.
    const int first = screen.cursor.row * columns + screen.cursor.column;
    for (int index = first; index < first + count; ++index) {
        put_cell({index / columns, index % columns}, cell);
    }
}

// The column is kept. On the bottom row the picture moves instead of the cursor, and the new row
// takes the attribute found under the cursor before the scroll.
void line_feed() {
    if (screen.cursor.row < rows - 1) {
        ++screen.cursor.row;
    } else {
        scroll_up({}, 1, cell_at(screen.cursor).attribute);
    }
}

// The character takes the attribute that the cell has.
void type_character(char character) {
    put_cell(screen.cursor, {character, cell_at(screen.cursor).attribute});
    // The wrap comes at once, not with the next character: one typed in the bottom right corner
    // scrolls the screen straight away.
    if (++screen.cursor.column < columns) return;
    screen.cursor.column = 0;
    line_feed();
}

void teletype(char character) {
    switch (character) {
        // The bell returns early because it leaves the picture as it was. Backspace erases nothing
        // and stops at column 0.
        case '\a': ring_bell(); return;
        case '\b': screen.cursor.column = std::max(screen.cursor.column - 1, 0); break;
        case '\r': screen.cursor.column = 0; break;
        case '\n': line_feed(); break;
        default: type_character(character);
    }
    screen.changes.picture = true;
}

void report_cursor(Registers& registers) {
    registers.dh = static_cast<std::uint8_t>(screen.cursor.row);
    registers.dl = static_cast<std::uint8_t>(screen.cursor.column);
}

void report_cell(Registers& registers) {
    const Cell cell = cell_at(screen.cursor);
    registers.al = static_cast<std::uint8_t>(cell.character);
    registers.ah = cell.attribute;
}

}  // namespace

Cell cell_at(Position position) {
    return on_screen(position) ? screen.cells[position.row][position.column] : Cell{};
}

void put_cell(Position position, Cell cell) {
    if (!on_screen(position)) return;
    screen.cells[position.row][position.column] = cell;
    screen.changes.picture = true;
}

Position cursor() {
    return screen.cursor;
}

void move_cursor(Position position) {
    if (!on_screen(position)) return;
    screen.cursor = position;
    screen.changes.picture = true;
}

CursorShape cursor_shape() {
    return screen.cursor_shape;
}

void set_cursor_shape(CursorShape shape) {
    screen.cursor_shape = shape;
    screen.changes.picture = true;
}

void scroll_up(Area area, int lines, Attribute fill) {
    // The BIOS passes corners as bytes, so they can reach 255. An area wholly to the right of the
    // screen ends up with left beyond right, and one below it with top beyond bottom, which skips
    // the loop.
    const auto [top, left, bottom, right] = clipped(area);
    if (left > right) return;
    const int width = right - left + 1;
    // Rows go from the top down, so each is copied before it is overwritten. With 1 line over the
    // whole screen, rows 0 to 23 take the row below and row 24 is filled. With 0 lines, or at
    // least as many as the area is high, every row is filled.
    for (int row = top; row <= bottom; ++row) {
        Cell* const target = &screen.cells[row][left];
        if (lines > 0 && lines <= bottom - row) {
            std::copy_n(&screen.cells[row + lines][left], width, target);
        } else {
            std::fill_n(target, width, Cell{' ', fill});
        }
    }
    screen.changes.picture = true;
}

void ring_bell() {
    screen.changes.bell = true;
}

void keep_bottom_rows_in_view(int count) {
    count = std::clamp(count, 0, rows);
    if (count == screen.bottom_rows_in_view) return;
    screen.bottom_rows_in_view = count;
    screen.changes.picture = true;
}

int bottom_rows_in_view() {
    return screen.bottom_rows_in_view;
}

Changes take_changes() {
    // Each change is handed out once, and bells rung since the last call count as one.
    return std::exchange(screen.changes, {});
}

void bios(Registers& registers) {
    // `in` is another name for `registers`, not a copy. A function not listed here leaves the
    // registers as they were.
    const Registers& in = registers;
    switch (in.ah) {
        case bios_set_cursor: move_cursor({in.dh, in.dl}); break;
        case bios_get_cursor: report_cursor(registers); break;
        case bios_scroll_up: scroll_up({in.ch, in.cl, in.dh, in.dl}, in.al, in.bh); break;
        case bios_read_cell: report_cell(registers); break;
        case bios_write_cell: write_cells({static_cast<char>(in.al), in.bl}, in.cx()); break;
        case bios_teletype: teletype(static_cast<char>(in.al)); break;
    }
}

}  // namespace pc::video
