#include "door/app/browser/record_view.h"

#include <string>

#include "dbase/memo.h"
#include "door/app/browser/browser_state.h"
#include "door/app/browser/memo_lines.h"
#include "door/app/browser/search.h"
#include "door/app/browser/search_levels.h"
#include "door/app/browser/view_parts.h"
#include "door/app/entry/link_table.h"
#include "door/app/screen/output.h"
#include "door/app/startup/served_table.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"
#include "platform/pc/video.h"

namespace door {
namespace {

constexpr int preview_text_lines = 5;
constexpr int preview_room = 8;      // the lines that a page must have left for a memo
constexpr int label_allowance = 20;  // the columns reckoned for a field's number and label

void show_header() {
    print_in(Colour::yellow, "\r\n%s", prompt(Prompt::record_title));
    print_in(Colour::cyan, "%ld", browser_state.browse_record);
    print_in(Colour::yellow, " %s ", prompt(Prompt::record_of));
    print_in(Colour::cyan, "%ld", browser_state.browse_count);
    print_in(Colour::yellow, Prompt::in_table);
    print_in(Colour::cyan, "%s", shown_level().table_name);
    if (record_deleted()) print_in(Colour::red, Prompt::record_deleted);
    show_header_keys(Prompt::enter_for_list, Prompt::record_level_down);
    if (!search_idle()) print_in(Colour::red, Prompt::search_under_way);
    show_rule();
    door_newline();
}

void show_field_type(const dbase::field_info& info) {
    print_in(Colour::white, "%s%c,%3d", prompt(Prompt::open_bracket), info.type, info.length);
    if (info.type == dbase::numeric_field) {
        bbs_printf(",%2d%s ", info.decimals, prompt(Prompt::close_bracket));
    } else {
        bbs_printf("%s    ", prompt(Prompt::close_bracket));
    }
}

void show_field_heading(dbase::field_number field, int label_width) {
    print_in(Colour::yellow, Prompt::open_bracket);
    print_in(Colour::white, "%3d", field + 1);
    print_in(Colour::yellow, "%s ", prompt(Prompt::close_bracket));
    if (browser_state.show_field_types) show_field_type(browser_state.browse_fields[field]);
    print_in(Colour::yellow, "%*.*s : ", label_width, label_width, label_of(field));
}

void show_date(std::string_view stored) {
    std::string shown;
    if (dbase::failed(dbase::cds2s(shown, dbase::gregorian_date, stored, dbase::stored_date))) {
        shown = dbase::derror_text();
        dbase::dset_status(dbase::status_ok);
    }
    bbs_print(shown);
}

// These three give the lines that they count for.
int show_memo_start(std::string_view text) {
    print_in(Colour::white, "\r\n%s\r\n", prompt(Prompt::memo_start));
    ansi_fg(Colour::cyan);
    int lines = 0;
    for (; !text.empty() && lines < preview_text_lines; ++lines) {
        if (lines > 0) door_newline();
        const MemoLine line = first_memo_line(text);
        bbs_print(visible_text(text.substr(0, line.length + line.memo_wrapped_chars)));
        ansi_rubout(static_cast<int>(line.memo_wrapped_chars));
        text.remove_prefix(line.length);
    }
    if (!text.empty()) return lines;
    print_in(Colour::red, "\r\n%s", prompt(Prompt::memo_end));
    return lines + 1;
}

int show_memo_preview(std::string_view value) {
    bbs_printf("%s%s", prompt(Prompt::memo_block), dbase::memo_block_text(value));
    std::string text;
    if (dbase::failed(dbase::trget(served_table.main_memo_handle, dos::text_to_long(value), text,
                                   dbase::memo_read_mode::without_soft_returns))) {
        dbase::dset_status(dbase::status_ok);
        print_in(Colour::red, Prompt::memo_unreadable);
        return 1;
    }
    return 1 + show_memo_start(text);
}

int show_value(dbase::field_number field) {
    const dbase::field_info& info = browser_state.browse_fields[field];
    const std::string stored = stored_value(field);
    const std::string_view value = dos::trim_right(stored);
    ansi_fg(Colour::cyan);
    if (info.type == dbase::memo_field) return show_memo_preview(value);
    if (info.type == dbase::date_field) {
        show_date(value);
    } else {
        bbs_print(value);
    }
    return (info.length + label_allowance) / pc::video::columns + 1;
}

// A memo that opens the page is shown however short pages are, or nobody could page past it.
bool memo_must_wait(dbase::field_number field, int lines_used) {
    return browser_state.browse_fields[field].type == dbase::memo_field &&
           field != browser_state.first_field &&
           lines_used + preview_room > output_state.page_lines;
}

// Gives the first field whose value is not shown.
dbase::field_number show_page() {
    if (browser_state.first_field != 0) {
        print_in(Colour::red, Prompt::earlier_mark);
        print_in(Colour::yellow, "%s\r\n", prompt(Prompt::earlier_fields));
    }
    const int label_width = max_label_width(browse_handle());
    int lines_used = 1;
    dbase::field_number field = browser_state.first_field;
    for (; field < browser_state.field_count() && lines_used <= output_state.page_lines; ++field) {
        if (field != browser_state.first_field) door_newline();
        show_field_heading(field, label_width);
        if (memo_must_wait(field, lines_used)) break;
        lines_used += show_value(field);
    }
    return field;
}

}  // namespace

void show_record_view() {
    dbase::dset_date_type(dbase::stored_date);
    show_header();
    browser_state.next_page_field = show_page();
    ansi_fg(Colour::white);
    if (browser_state.next_page_field < browser_state.field_count()) {
        print_in(Colour::red, "\r\n%s", prompt(Prompt::later_mark));
        print_in(Colour::yellow, Prompt::later_fields);
    }
}

}  // namespace door
