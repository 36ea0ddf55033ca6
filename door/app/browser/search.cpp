#include "door/app/browser/search.h"

#include <string>

#include "door/app/browser/browser.h"
#include "door/app/browser/browser_state.h"
#include "door/app/browser/command_prompt.h"
#include "door/app/browser/result_table.h"
#include "door/app/browser/scan.h"
#include "door/app/browser/search_levels.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr int search_text_width = 20;
constexpr int field_number_digits = 3;

// Only a search in go mode outlasts its command.
struct SearchState {
    bool search_idle = true;
    Scan scan;
};

SearchState search_state;

// A date is looked for as tables store it.
std::string ask_text(std::string_view given) {
    std::string text(given);
    if (text.empty()) {
        print_in(Colour::green, "\r\n\r\n%s ", prompt(Prompt::ask_search_text));
        ansi_fg(Colour::cyan);
        text = input_field(search_text_width);
    }
    text = dos::to_upper(dos::trim_right(text));
    return dbase::parse_any_date(text).value_or(text);
}

// From 1; 0 stands for all fields.
int ask_field_number() {
    while (true) {
        print_in(Colour::green, "\r\n%s", prompt(Prompt::search_field_before));
        offer_key("#", Prompt::search_field_or);
        offer_key(prompt(Prompt::enter_key), Prompt::search_field_after);
        ansi_fg(Colour::cyan);
        const int number = input_number(field_number_digits);
        if (number <= browser_state.field_count()) return number;
        print_in(Colour::red, "\r\n%s", prompt(Prompt::search_no_such_field));
    }
}

Scan ask_what_to_find(std::string_view given_text) {
    Scan scan{.search_text = ask_text(given_text)};
    const int number = ask_field_number();
    scan.search_all_fields = number == 0;
    if (number > 0) scan.search_field = number - 1;
    return scan;
}

bool ask_table_mode() {
    print_in(Colour::green, "\r\n%s", prompt(Prompt::open_bracket));
    offer_key("G", Prompt::search_mode_go);
    offer_key("T", Prompt::search_mode_table);
    bbs_print(" ");
    return wait_for_one_of("GT") == 'T';
}

void show_searching() {
    clear_screen();
    print_in(Colour::white, "\r\n%s", prompt(Prompt::searching));
}

void go_to_next_hit(Scan& scan) {
    show_searching();
    if (const IdleLimitsLifted lifted; const auto hit = next_hit(scan)) {
        browser_state.browse_record = hit->record;
        browser_state.first_field = hit->field;
    }
    search_state.search_idle = scan.used_up();
    if (!search_state.search_idle) return;
    clear_screen();
    print_in(Colour::red, "\r\n%s", prompt(Prompt::no_more_matches));
    wait_key();
}

void show_gathering() {
    show_searching();
    print_in(Colour::yellow, "\r\n\r\n%s\r\n", prompt(Prompt::gathering));
    print_repeated(rule_character, line_width);
    print_in(Colour::white, "\r\n%s", prompt(Prompt::blank_pauses));
    print_in(Colour::green, "\r\n\r\n%s ", prompt(Prompt::found_so_far));
    ansi_fg(Colour::white);
}

// Each count is written over the one before.
void show_hit_count(dbase::record_number search_hits) {
    if (search_hits == 1) {
        ansi_save_cursor();
    } else {
        ansi_restore_cursor();
    }
    bbs_printf("%ld", search_hits);
}

void erase_pause_question() {
    ansi_restore_cursor();
    door_newline();
    door_newline();
    print_repeated(' ', line_width);
    ansi_restore_cursor();
    ansi_fg(Colour::white);
}

// A blank pauses the scan. A caller who stops it and does not want its hits closes every level.
bool caller_stops_scan(dbase::record_number search_hits) {
    if (door_inkey() != ' ') return false;
    print_in(Colour::green, "\r\n\r\n%s", prompt(Prompt::ask_stop_search));
    const pc::KeyCode stop = wait_for_one_of("YN");
    if (stop == 'N') erase_pause_question();
    if (stop != 'Y') return false;

    bbs_printf("\r\n\r\n%s %ld%s", prompt(Prompt::ask_browse_before), search_hits,
               prompt(Prompt::ask_browse_after));
    const pc::KeyCode browse = wait_for_one_of("YN");
    level_stack.quit_search = browse == 'N';
    return browse != key_exit_request;
}

// False when a hit could not be copied: a table that lacks some must not pass for the result.
bool gather_hits(Scan& scan, ResultTable& results) {
    const IdleLimitsLifted lifted;
    while (const auto hit = next_hit(scan)) {
        if (!results.append_copy_from(browse_handle())) return false;
        scan.resume_at_record(hit->record + 1);
        show_hit_count(results.result_record());
        if (caller_stops_scan(results.result_record())) break;
    }
    return true;
}

void search_into_table(Scan& scan) {
    ResultTable results(next_result_table_name());
    if (!results.create(browser_state.browse_fields)) return;
    show_gathering();
    const bool complete = gather_hits(scan, results);
    results.close();

    if (complete && results.result_record() > 0) {
        browse_dbf({.table_name = results.name(),
                    .searched_table_name = shown_level().table_name,
                    .search_text = scan.search_text});
    }
    results.remove();
    if (complete && results.result_record() == 0) {
        clear_screen();
        print_in(Colour::red, "\r\n%s\r\n", prompt(Prompt::no_matches));
        press_any_key();
    }
}

}  // namespace

void search(std::string_view text) {
    bool search_table_mode = false;
    if (search_state.search_idle) {
        search_state.scan = ask_what_to_find(text);
        search_table_mode = ask_table_mode();
    }
    if (!checked(dbase::dsize(browse_handle(), search_state.scan.last_record),
                 "Getting Total Records during search()")) {
        return;
    }
    dbase::dset_date_type(dbase::stored_date);
    if (search_table_mode) {
        search_into_table(search_state.scan);
    } else {
        go_to_next_hit(search_state.scan);
    }
    jump_to_field(browser_state.first_field);
}

bool search_idle() {
    return search_state.search_idle;
}

void end_search() {
    search_state.search_idle = true;
}

void rewind_search() {
    search_state.scan.resume_at_record(1);
    // The search may have begun in another table, with more fields.
    if (search_state.scan.search_field >= browser_state.field_count()) end_search();
}

}  // namespace door
