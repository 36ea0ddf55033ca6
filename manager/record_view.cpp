#include "manager/failures.h"
#include "manager/memo_lines.h"
#include "manager/screen.h"
#include "manager/search.h"
#include "manager/table.h"
#include "manager/view.h"
#include "platform/dos/text.h"
#include "platform/pc/video.h"

namespace manager {
namespace {

constexpr int label_width = 20;  // what a field's number and name take of its first line
constexpr int preview_lines = 5;
constexpr int memo_room = 8;  // lines that a page must have left to take a memo

constexpr std::string_view preview_heading =
    "\r\n[--- Memo Display -+---( 5 Line Display - Press [M]emo for FULL MEMO )--------]\r\n";

void print_fact(std::string_view label, std::string_view value) {
    print(Ink::label, "%s", label);
    print(Ink::value, "%s", value);
}

void draw_heading() {
    print_fact("\nRECORD VIEW/EDIT #", std::to_string(view_state.current_record));
    print_fact(" of ", std::to_string(table_state.table_record_count));
    print_fact("  FILE:", table_state.table_name);
    if (table_state.table_info.dialect == dbase::Dialect::dbase3) {
        print_fact("   Type:", "dB3");
    } else {
        print_fact("  Type:", "dB4");
    }
    if (record_is_deleted()) {
        print(Ink::plain, " <DELETED>");
    } else {
        print(Ink::value, " <ACTIVE>");
    }
    if (search_mode()) print(Ink::warning, " <SEARCH>");
    print_full_rule();
}

void draw_more_mark(std::string_view direction) {
    print(Ink::warning, direction);
    print(Ink::label, "MORE");
}

void draw_tag(const dbase::field_info& info) {
    print(Ink::normal, "[%c,%3d", info.type, info.length);
    if (info.type == dbase::numeric_field) {
        dos::print(",%2d] ", info.decimals);
    } else {
        dos::print("]    ");
    }
}

void draw_label(dbase::field_number field) {
    print_bracketed(dos::format("[%3d] ", field + 1), Ink::label, Ink::normal);
    if (view_state.show_field_tags) draw_tag(field_at(field));
    print(Ink::label, "%10s : ", field_at(field).name);
    set_console_colour(Ink::value);
}

// Programs differ in how they fill a memo field that has no memo: with blanks, zeros or NULs.
bool refers_to_memo(std::string_view value) {
    using namespace std::string_view_literals;
    return value.find_first_not_of(" 0\0"sv) != std::string_view::npos;
}

// This and the next two give the lines that they use of the page's budget.
int draw_memo_opening(std::string_view text) {
    print(Ink::normal, preview_heading);
    set_console_colour(Ink::value);
    int lines = 0;
    while (!text.empty() && lines < preview_lines) {
        const MemoLine line = take_memo_line(text);
        print_memo_line(line);
        if (line.complete()) ++lines;
    }
    if (text.empty()) {
        print_memo_end();
        ++lines;
    }
    return lines + 1;
}

int memo_preview(std::string_view value) {
    dos::print("Record #%s", dbase::memo_block_text(value));
    std::string text;
    if (const dbase::kit_status status = read_memo(dos::text_to_long(value), text);
        status != dbase::status_ok) {
        print(Ink::warning, "\n%s\n", dbase::derror_text());
        show_error_report(status);
        return memo_room;
    }
    const int lines = draw_memo_opening(text);
    dbase::dfree(text);
    return lines;
}

int draw_value(dbase::field_number field) {
    const dbase::field_info& info = field_at(field);
    const std::string value = read_field(field);
    if (info.type == dbase::memo_field) {
        return refers_to_memo(value) ? memo_preview(value) : 1;
    }
    dos::write_text(info.type == dbase::date_field ? shown_date(value).text : value);
    return (info.length + label_width) / pc::video::columns + 1;
}

// A memo that opens a page is shown however short the page is, or no page would ever pass it.
bool has_room_for(dbase::field_number field, int screen_line) {
    return field_at(field).type != dbase::memo_field || field == view_state.first_field ||
           screen_line + memo_room <= view_state.screen_lines;
}

}  // namespace

void draw_record_view() {
    draw_heading();
    if (view_state.first_field > 0) draw_more_mark("-");

    dbase::field_number field = view_state.first_field;
    for (int screen_line = 1; screen_line <= view_state.screen_lines && field < field_count();
         ++field) {
        if (field > 0) dos::write_text("\n");
        draw_label(field);
        if (!has_room_for(field, screen_line)) break;
        screen_line += draw_value(field);
    }
    view_state.fields_on_page = field - view_state.first_field;

    if (field < field_count()) draw_more_mark("\n+");
}

}  // namespace manager
