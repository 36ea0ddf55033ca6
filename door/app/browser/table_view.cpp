/*
 * Draws one page of a table as rows of records under column headings. show_table_view works out
 * the columns once and hands that layout to both headings and rows, so they line up. browser_state
 * says what to show: the current record opens the page and first_field is the leftmost column.
 * Rows are printed from the table's record buffer, so show_rows reads a record before it is tested
 * or shown, and reads the current one again at the end.
 */
#include "door/app/browser/table_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "door/app/browser/browser_state.h"
#include "door/app/browser/search.h"
#include "door/app/browser/search_levels.h"
#include "door/app/browser/view_parts.h"
#include "door/app/entry/owner.h"
#include "door/app/screen/output.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr int page_lines_without_rows = 2;
constexpr int row_frame_width = 5;  // the record number's brackets, and the bar between its blanks
constexpr int separator_width = 3;
constexpr int paging_hint_width = 6;
constexpr int level_line_centre = 35;
constexpr std::size_t level_text_width = 20;

struct Column {
    dbase::field_number field = 0;
    int width = 0;
    bool cut = false;  // by the edge of the screen
};

struct Layout {
    int number_width = 0;
    std::vector<Column> columns;
};

// Gives fields their full length from first_field on until one no longer fits; that one takes the
// room left and ends the list. With 20 columns of room and fields of 10 and 12, the first uses 13
// and the second, needing 15, is cut to 7. first_field must be below field_count, since
// show_headings and show_table_view call back() on the list.
Layout lay_out() {
    Layout layout{.number_width = dos::digit_count(browser_state.browse_count), .columns = {}};
    int room = line_width - row_frame_width - layout.number_width;
    for (auto field = browser_state.first_field; field < browser_state.field_count(); ++field) {
        const int length = browser_state.browse_fields[field].length;
        const bool cut = length + separator_width > room;
        layout.columns.push_back({field, cut ? room : length, cut});
        if (cut) break;
        room -= length + separator_width;
    }
    return layout;
}

void show_cell(const Column& column, std::string_view text) {
    // Width and precision are both given, so short text is padded and long text cut. Blank, bar
    // and blank make up separator_width.
    bbs_printf(column.cut ? "%-*.*s" : "%-*.*s \xB3 ", column.width, column.width, text);
}

void show_header() {
    print_in(Colour::yellow, "\r\n%s", prompt(Prompt::list_title));
    print_in(Colour::white, result_levels() == 0 ? Prompt::list_of_table : Prompt::list_of_results);
    print_in(Colour::yellow, Prompt::in_table);
    print_in(Colour::cyan, "%s", shown_level().table_name);
    show_header_keys(Prompt::enter_for_record, Prompt::list_level_down);
    if (!search_idle()) print_in(Colour::red, " %s", prompt(Prompt::search_under_way));
    show_rule();
}

void show_headings(const Layout& layout) {
    // The blanks grow with the record number's width, which keeps this bar above the bar of the
    // rows.
    const int blanks = layout.number_width - 1;
    print_in(Colour::yellow, "\r\n%s%-*.*s", prompt(Prompt::record_number_heading), blanks, blanks,
             "");
    print_in(Colour::white, "\xBA");
    if (browser_state.first_field != 0) {
        print_in(Colour::red, Prompt::earlier_mark);
        ansi_fg(Colour::cyan);
    } else {
        print_in(Colour::cyan, " ");
    }
    for (const Column& column : layout.columns) show_cell(column, label_of(column.field));
    if (layout.columns.back().cut) {
        ansi_fg(Colour::red);
        // The mark replaces the last character, as a cut column already fills the line.
        ansi_rubout(1);
        bbs_printf(Prompt::later_mark);
    }
}

void show_rule_above_rows() {
    if (browser_state.browse_record == 1) return show_rule();
    door_newline();
    show_key_hint("P", Prompt::rows_before);
    ansi_fg(Colour::white);
    print_repeated(rule_character, line_width - paging_hint_width);
}

void show_row(const Layout& layout, dbase::record_number record) {
    print_in(Colour::yellow, "\r\n%s", prompt(Prompt::open_bracket));
    print_in(Colour::white, "%*ld", layout.number_width, record);
    print_in(Colour::yellow, "%s ", prompt(Prompt::close_bracket));
    // Asks about the record in the buffer, so `record` must have been read before this call.
    if (record_deleted()) {
        print_in(Colour::red, "%s ", prompt(Prompt::row_deleted));
    } else {
        bbs_print("\xBA ");
    }
    ansi_fg(record == browser_state.browse_record ? Colour::green : Colour::cyan);
    for (const Column& column : layout.columns) show_cell(column, stored_value(column.field));
}

void show_rows(const Layout& layout, dbase::record_number last) {
    for (auto record = browser_state.browse_record; record <= last; ++record) {
        read_browsed_record(record);
        // A record that the caller may not view leaves no gap, so a page can have fewer rows than
        // table_view_rows.
        if (caller_may_view_record(browse_handle())) show_row(layout, record);
    }
    read_browsed_record(browser_state.browse_record);
}

std::string level_line() {
    if (!at_result_level()) return std::string(prompt(Prompt::level_whole_table));
    return dos::format("%s %s %s %s>", prompt(Prompt::level_searched),
                       shown_level().searched_table_name.substr(0, level_text_width),
                       prompt(Prompt::level_for), shown_level().search_text);
}

void show_footer(bool records_follow) {
    door_newline();
    if (records_follow) {
        show_key_hint("N", Prompt::rows_after);
    } else {
        // Blanks as wide as the hint keep the level line in the same place with or without it.
        print_repeated(' ', paging_hint_width);
    }
    if (result_levels() == 0) return;
    const std::string line = level_line();
    ansi_fg(Colour::white);
    // A line of 30 characters gets 35 - 15 = 20 blanks.
    print_repeated(' ', level_line_centre - static_cast<int>(line.size()) / 2);
    bbs_print(line);
}

}  // namespace

int table_view_rows() {
    return output_state.page_lines - page_lines_without_rows;
}

void show_table_view() {
    const Layout layout = lay_out();
    const dbase::record_number following = browser_state.browse_count - browser_state.browse_record;
    // With 100 records and 21 rows, a page from record 95 ends at 95 + min(5, 20) = 100, and one
    // from record 10 at 30.
    const dbase::record_number last =
        browser_state.browse_record + std::min(following, table_view_rows() - 1);
    browser_state.last_shown_column = layout.columns.back().field;

    show_header();
    show_headings(layout);
    show_rule_above_rows();
    show_rows(layout, last);
    show_footer(last < browser_state.browse_count);
}

}  // namespace door
