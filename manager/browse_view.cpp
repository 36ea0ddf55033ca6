#include <algorithm>
#include <vector>

#include "manager/failures.h"
#include "manager/screen.h"
#include "manager/search.h"
#include "manager/table.h"
#include "manager/view.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

constexpr int heading_lines = 2;    // of the page's budget
constexpr int row_label_width = 5;  // what stands before a row's cells, without its number

constexpr std::string_view double_bar = "\xBA";
constexpr std::string_view column_gap = " \xB3 ";
constexpr std::string_view previous_mark = "[P]rev";

struct Column {
    dbase::field_number field = 0;
    int width = 0;
    bool cut = false;  // it takes what is left of the line
};

struct Grid {
    int number_width = 0;
    std::vector<Column> browse_columns;
};

// A column is exactly as wide as its field.
Grid lay_out_grid() {
    Grid grid{dos::digit_count(table_state.table_record_count), {}};
    int room = line_width - row_label_width - grid.number_width;
    for (dbase::field_number field = view_state.first_field; field < field_count(); ++field) {
        const int length = field_at(field).length;
        const int needed = length + static_cast<int>(column_gap.size());
        const bool cut = needed > room;
        grid.browse_columns.push_back({field, cut ? room : length, cut});
        if (cut) break;
        room -= needed;
    }
    return grid;
}

void draw_cell(const Column& column, std::string_view text) {
    dos::print("%-*.*s%s", column.width, column.width, text, column.cut ? "" : column_gap);
}

void draw_title() {
    print(Ink::label, "\r\nZORNAL -");
    print(Ink::normal, " Record [B]rowse MODE ");
    print(Ink::label, "- FILE:");
    print(Ink::value, "%s   ", table_state.table_name);
    if (search_mode()) print(Ink::warning, "<SEARCH>");
    newline_normal();
    set_console_colour(Ink::label);
    print_char_run(horizontal_line, line_width);
}

void draw_field_names(const Grid& grid) {
    print(Ink::normal, "\r\nREC#");
    print_char_run(' ', grid.number_width - 1);
    print(Ink::label, double_bar);
    if (view_state.first_field > 0) {
        print(Ink::warning, "-");
    } else {
        print(Ink::value, " ");
    }
    set_console_colour(Ink::value);

    for (const Column& column : grid.browse_columns) {
        draw_cell(column, field_at(column.field).name);
        // The mark lands in the screen's last column, which ends the line.
        if (column.cut) return print(Ink::warning, "+");
    }
    newline_normal();
}

void draw_rule_above_rows() {
    const std::string_view mark = view_state.current_record > 1 ? previous_mark : "";
    print_bracketed(mark, Ink::label, Ink::warning);
    print_char_run(horizontal_line, line_width - static_cast<int>(mark.size()));
}

// A record that cannot be read has empty cells, as have those below it: the kit refuses them too.
void draw_row(const Grid& grid, dbase::record_number record) {
    dbase::drget(table_state.table_handle, record);
    print_bracketed(dos::format("\r\n[%*ld] ", grid.number_width, record), Ink::label, Ink::normal);
    if (record_is_deleted()) {
        print(Ink::warning, "* ");
    } else {
        dos::print("%s ", double_bar);
    }

    set_console_colour(record == view_state.current_record ? Ink::question : Ink::value);
    for (const Column& column : grid.browse_columns) {
        draw_cell(column, read_field(column.field));
        view_state.last_browse_column = column.field;
    }
}

}  // namespace

int browse_rows() {
    return view_state.screen_lines - heading_lines;
}

void draw_browse_view() {
    const Grid grid = lay_out_grid();
    draw_title();
    draw_field_names(grid);

    const int records_left = table_state.table_record_count - view_state.current_record + 1;
    if (records_left > 0) draw_rule_above_rows();
    for (int row = 0; row < std::min(browse_rows(), records_left); ++row) {
        draw_row(grid, view_state.current_record + row);
    }
    clear_kit_status();

    if (records_left > browse_rows()) print_bracketed("\r\n[N]ext", Ink::label, Ink::warning);
}

}  // namespace manager
