#include "door/app/browser/movement.h"

#include <algorithm>

#include "door/app/browser/browser_state.h"
#include "door/app/browser/table_view.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/runtime/keys.h"

namespace door {
namespace {

constexpr int record_number_digits = 10;
constexpr int small_number_digits = 3;

constexpr int fewest_screen_lines = 10;
constexpr int most_screen_lines = 138;
constexpr int lines_around_page = 7;  // the header and the command prompt

// Stops at the first and at the last record.
void move_by_records(int distance) {
    dbase::record_number& record = browser_state.browse_record;
    record += std::clamp(distance, 1 - record, browser_state.browse_count - record);
}

// The last row of a page is the first of the next, unless it is the only one.
int paging_distance() {
    return browser_state.table_view ? std::max(table_view_rows() - 1, 1) : 1;
}

void first_page() {
    browser_state.first_field = 0;
    browser_state.page_stack.clear();
    browser_state.page_jumped = false;
}

// A start beyond the last field comes round to the first at the redraw.
void next_page() {
    if (browser_state.page_jumped) return first_page();
    browser_state.page_stack.push_back(browser_state.first_field);
    browser_state.first_field = browser_state.next_page_field;
}

void previous_page() {
    if (browser_state.page_jumped || browser_state.page_stack.empty()) return first_page();
    browser_state.first_field = browser_state.page_stack.back();
    browser_state.page_stack.pop_back();
}

void move_in_record_view(pc::KeyCode key) {
    switch (key) {
        case pc::key::page_down: next_page(); break;
        case pc::key::page_up: previous_page(); break;
        case pc::key::down: ++browser_state.first_field; break;
        case pc::key::up:
            browser_state.first_field = std::max(browser_state.first_field - 1, 0);
            break;
    }
}

void move_in_table_view(pc::KeyCode key) {
    switch (key) {
        case pc::key::right: later_fields(); break;
        case pc::key::left: earlier_fields(); break;
        case pc::key::page_down: next_records(); break;
        case pc::key::page_up: previous_records(); break;
        case pc::key::down: move_by_records(1); break;
        case pc::key::up: move_by_records(-1); break;
        case pc::key::home: browser_state.browse_record = 1; break;
        case pc::key::end:
            browser_state.browse_record =
                std::max(browser_state.browse_count - table_view_rows() + 1, 1);
            break;
        case pc::key::ctrl_right: jump_to_field(browser_state.last_shown_column); break;
        case pc::key::ctrl_left: jump_to_field(0); break;
    }
}

// Gives a number from 1 to `maximum`, or 0 once the caller has read the refusal.
std::int32_t ask_position(Prompt question, int digits, std::int32_t maximum, Prompt refusal) {
    print_in(Colour::green, "\r\n\r\n%s ", prompt(question));
    ansi_fg(Colour::cyan);
    const std::int32_t number = input_number(digits);
    if (number >= 1 && number <= maximum) return number;
    print_in(Colour::red, "\r\n%s", prompt(refusal));
    wait_key();
    return 0;
}

}  // namespace

void next_records() {
    move_by_records(paging_distance());
}

void previous_records() {
    move_by_records(-paging_distance());
}

void later_fields() {
    if (!browser_state.table_view) return next_page();
    jump_to_field(browser_state.first_field + 1);
}

void earlier_fields() {
    if (!browser_state.table_view) return previous_page();
    const int count = browser_state.field_count();
    jump_to_field((browser_state.first_field + count - 1) % count);
}

void move_by_extended_key(pc::KeyCode key) {
    if (browser_state.table_view) {
        move_in_table_view(key);
    } else {
        move_in_record_view(key);
    }
}

void switch_view() {
    browser_state.table_view = !browser_state.table_view;
    if (browser_state.first_field == 0) browser_state.page_jumped = false;
}

void toggle_field_types() {
    if (!browser_state.table_view) browser_state.show_field_types = !browser_state.show_field_types;
}

void open_record(dbase::record_number record) {
    browser_state.browse_record = record;
    browser_state.table_view = false;
    jump_to_field(browser_state.first_field);
}

void ask_record_to_show() {
    const dbase::record_number record =
        ask_position(Prompt::ask_record_number, record_number_digits, browser_state.browse_count,
                     Prompt::no_such_record);
    if (record > 0) browser_state.browse_record = record;
}

void ask_field_to_show() {
    const int number = ask_position(Prompt::ask_field_number, small_number_digits,
                                    browser_state.field_count(), Prompt::no_such_field);
    if (number > 0) jump_to_field(number - 1);
}

void ask_page_lines() {
    print_in(Colour::yellow, "\r\n\r\n%s", prompt(Prompt::lines_note));
    print_in(Colour::green, "\r\n%s ", prompt(Prompt::ask_lines));
    ansi_fg(Colour::cyan);
    const int lines = input_number(small_number_digits);
    if (lines >= fewest_screen_lines && lines <= most_screen_lines) {
        output_state.page_lines = lines - lines_around_page;
        return;
    }
    print_in(Colour::red, "\r\n%s", prompt(Prompt::lines_out_of_range));
    print_in(Colour::green, "\r\n%s", prompt(Prompt::press_a_key));
    wait_key();
}

}  // namespace door
