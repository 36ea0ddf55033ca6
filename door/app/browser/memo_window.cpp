#include "door/app/browser/memo_window.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "door/app/screen/output.h"

namespace door {
namespace {

constexpr int rows_beyond_page = 5;  // the editor needs fewer lines for itself than the browser
constexpr int max_height = 22;
constexpr int first_screen_row = 2;  // below the title
constexpr std::string_view end_mark = "\xEC";

std::string row_text(const MemoText& text, int line) {
    if (line < text.line_count()) return text.line(line);
    return std::string(line == text.line_count() ? end_mark : " ");
}

}  // namespace

MemoWindow::MemoWindow()
    : memo_screen_cache_(std::min(output_state.page_lines + rows_beyond_page, max_height)) {
    clear_screen();
    print_in(Colour::white, "%s\r\n", prompt(Prompt::memo_editor_title));
    ansi_fg(Colour::cyan);
}

void MemoWindow::memo_redraw(const MemoText& text, int top_line, int first_row) {
    put_cursor(first_row, 0);
    int rows_passed = 0;
    for (int row = first_row; row < height(); ++row) {
        std::string shown = row_text(text, top_line + row);
        if (shown == memo_screen_cache_[row]) {
            ++rows_passed;
            continue;
        }
        if (rows_passed > 0) ansi_down(std::exchange(rows_passed, 0));
        // The tallest window ends on the sysop's last row, where a line feed would scroll it.
        bbs_printf(row == max_height - 1 ? "%-79s" : "%-79s\r\n", shown);
        memo_screen_cache_[row] = std::move(shown);
    }
    cursor_.reset();
}

void MemoWindow::put_cursor(int row, int column) {
    const std::optional<Place> from = std::exchange(cursor_, Place{row, column});
    if (!from || std::abs(row - from->row) + std::abs(column - from->column) > 1) {
        return ansi_goto(column + 1, row + first_screen_row);
    }
    if (row < from->row) ansi_up(1);
    if (row > from->row) ansi_down(1);
    if (column < from->column) ansi_left(1);
    if (column > from->column) ansi_right(1);
}

}  // namespace door
