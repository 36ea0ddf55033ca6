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

// Whether the form gives the year in two digits only.
bool has_short_year(date_type type);

// The day with the year of `before` when both years end in the same two digits and that day is
// real; otherwise the day as it is.
Day with_century_of(Day before, Day day);

constexpr bool is_date_type(date_type type) {
    return type >= 1 && type <= date_type_count;
}

// The type must be one of the fifteen.
std::optional<Day> parse_day(std::string_view text, date_type type);

// An error leaves `text` alone.
kit_status format_day(std::string& text, Day day, date_type type);

}  // namespace dbase
