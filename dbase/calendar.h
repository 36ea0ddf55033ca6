// Inside the kit: days of the calendar, and their fifteen forms as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dbase/date.h"

namespace dbase {

struct Day {
    int year = 0;
    int month = 0;  // from 1
    int day = 0;    // from 1
};

Day today();
bool is_real(Day day);

// The year that ends in these two digits, from 79 years back to 20 ahead of today.
int full_year(int two_digits);

constexpr bool is_date_type(date_type type) {
    return type >= 1 && type <= date_type_count;
}

// The type must be one of the fifteen. A year given in two digits lies in the window of
// `full_year`, or is `kept_year` where that ends in the same two digits.
std::optional<Day> parse_day(std::string_view text, date_type type,
                             std::optional<int> kept_year = std::nullopt);

// An error leaves `text` alone.
kit_status format_day(std::string& text, Day day, date_type type);

}  // namespace dbase
