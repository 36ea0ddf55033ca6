#include "manager/navigation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "manager/number_entry.h"
#include "manager/screen.h"
#include "manager/table.h"
#include "manager/view.h"

namespace manager {
namespace {

constexpr int max_line_limit = 128;
constexpr int line_limit_digits = 3;
constexpr int lines_beyond_limit = 7;

// A page of the browse view begins with the last row of the page before it.
int record_step() {
    return view_state.browse_mode ? browse_rows() - 1 : 1;
}

void return_to_first_page() {
    start_page_at(0);
    view_state.jumped_position = false;
}

void next_field_page() {
    if (view_state.jumped_position) return return_to_first_page();
    view_state.page_field_counts.push_back(view_state.fields_on_page);
    view_state.first_field += view_state.fields_on_page;
}

void previous_field_page() {
    if (view_state.jumped_position || view_state.page_field_counts.empty()) {
        return return_to_first_page();
    }
    view_state.first_field -= view_state.page_field_counts.back();
    view_state.page_field_counts.pop_back();
}

// Behind the last field comes the first, unless the record has gone from the table meanwhile.
void start_next_pass() {
    const dbase::record_number record = view_state.current_record;
    if (record < 1 || record > table_state.table_record_count) std::exit(EXIT_FAILURE);
    start_page_at(0);
}

// A number from 1 to the maximum; any other is refused with the warning.
std::optional<std::int32_t> ask_number(std::string_view question, int digits, std::int32_t maximum,
                                       std::string_view warning) {
    prompt(question);
    const std::int32_t number = read_long_input(digits);
    if (number >= 1 && number <= maximum) return number;
    print(Ink::warning, warning);
    return std::nullopt;
}

}  // namespace

void move_by_records(dbase::record_number distance) {
    dbase::record_number& record = view_state.current_record;
    const dbase::record_number ahead = std::max(0, table_state.table_record_count - record);
    const dbase::record_number behind = std::max(0, record - 1);
    record += std::clamp(distance, -behind, ahead);
}

void next_records() {
    move_by_records(record_step());
}

void previous_records() {
    move_by_records(-record_step());
}

void last_records() {
    view_state.current_record = std::max(1, table_state.table_record_count - record_step());
}

void next_fields() {
    if (view_state.browse_mode) {
        jump_to_field(view_state.first_field + 1);
    } else {
        next_field_page();
    }
    if (view_state.first_field >= field_count()) start_next_pass();
}

void previous_fields() {
    if (!view_state.browse_mode) {
        previous_field_page();
    } else if (view_state.first_field > 0) {
        jump_to_field(view_state.first_field - 1);
    }
}

void toggle_view() {
    view_state.browse_mode = !view_state.browse_mode;
    if (view_state.first_field == 0) view_state.jumped_position = false;
}

void jump_command() {
    if (const auto record = ask_number("\n\nWhat Record # do you want to JUMP to? ",
                                       record_number_digits, table_state.table_record_count,
                                       "\n*** Invalid Record # - Press Any Key to Continue ***")) {
        view_state.current_record = *record;
    } else {
        read_key();
    }
}

void go_command() {
    if (const auto number =
            ask_number("\n\nWhat Field # do you want to GO to? ", field_number_digits,
                       field_count(), "\n*** Invalid Field # - Press Any Key to Continue ***")) {
        jump_to_field(*number - 1);
    } else {
        read_key();
    }
}

void lines_command() {
    print(Ink::label, "\n\nLine Limit sets the number of Lines PER Screen.");
    if (const auto limit =
            ask_number("\nHow many Lines PER Screen do you want to set? ", line_limit_digits,
                       max_line_limit, "\n*** LINE LIMIT MUST BE BETWEEN 1 THRU 128 ***")) {
        view_state.screen_lines = *limit + lines_beyond_limit;
    } else {
        ask_key("\n      *** Press Any Key to Continue ***");
    }
}

}  // namespace manager
