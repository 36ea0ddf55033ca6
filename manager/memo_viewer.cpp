#include "manager/memo_viewer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "manager/failures.h"
#include "manager/memo_lines.h"
#include "manager/number_entry.h"
#include "manager/screen.h"
#include "manager/table.h"
#include "manager/view.h"
#include "platform/dos/console.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

constexpr int page_lines = 22;
constexpr int page_step = page_lines - 1;  // one line stays in sight

constexpr std::string_view viewer_heading =
    "\n[--- Memo Display -+----( Use PGUP/PGDN/HOME/END/ARROWS or ESC to END )-------]\n";

std::vector<MemoLine> memo_line_table;

int line_count() {
    return static_cast<int>(memo_line_table.size());
}

bool goes_on_after_page(int first_line) {
    return first_line + page_lines < line_count();
}

void draw_memo_page(int first_line) {
    dos::console::clear();
    print(Ink::normal, viewer_heading);
    set_console_colour(Ink::value);
    for (int line = first_line; line < std::min(first_line + page_lines, line_count()); ++line) {
        print_memo_line(memo_line_table[static_cast<std::size_t>(line)]);
    }
    if (!goes_on_after_page(first_line)) print_memo_end();
}

// Waits for a key that does something. Gives the next page's first line, or nothing to leave.
std::optional<int> choose_page(int first_line) {
    while (true) {
        switch (read_key()) {
            case pc::key::escape:
            case pc::key::ctrl('A'): return std::nullopt;
            case pc::key::home: return 0;
            case pc::key::end: return std::max(0, line_count() - page_lines);
            case pc::key::up: return std::max(0, first_line - 1);
            case pc::key::page_up: return std::max(0, first_line - page_step);
            case pc::key::down:
                if (goes_on_after_page(first_line)) return first_line + 1;
                break;
            case pc::key::page_down:
                if (goes_on_after_page(first_line)) return first_line + page_step;
                break;
            default: break;
        }
    }
}

void page_through(std::string_view text) {
    while (!text.empty()) memo_line_table.push_back(take_memo_line(text));
    for (std::optional<int> first_line = 0; first_line; first_line = choose_page(*first_line)) {
        draw_memo_page(*first_line);
    }
    memo_line_table.clear();
}

}  // namespace

void memo_viewer() {
    prompt("\r\nWhat is the Field # of the Memo you want to display? ");
    const dbase::field_number field = read_int_input(field_number_digits) - 1;

    // The browse view leaves its last row in the kit's buffer, not the current record.
    dbase::drget(table_state.table_handle, view_state.current_record);
    std::string text;
    if (read_memo(dos::text_to_long(read_field(field)), text) == dbase::status_ok) {
        page_through(text);
        dbase::dfree(text);
    }
    clear_kit_status();
}

}  // namespace manager
