// Dates as text, in fifteen forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dbase/status.h"

namespace dbase {

using date_type = int;  // 1 to `date_type_count`

inline constexpr int date_type_count = 15;
inline constexpr date_type gregorian_date = 1;  // mm/dd/yy, as both programs show dates
inline constexpr date_type stored_date = 4;     // yyyymmdd, as tables hold them
inline constexpr date_type dotted_date = 14;    // yy.mm.dd

// The longest text of a date in any of the forms: September 25, 1993.
inline constexpr int longest_date_length = 18;

enum class TimeType { with_seconds = 1, hours_minutes = 2 };  // hh:mm:ss and hhmm

// The kit's preferred form. Fields are read and written as they are stored, whatever it is.
kit_status dset_date_type(date_type type);

// Whether the text, but for trailing blanks, is a day of the calendar in that form.
kit_status dcheck_date(std::string_view text, date_type type);

// Converts a date from one form to another. An error leaves `converted` alone.
kit_status cds2s(std::string& converted, date_type to, std::string_view text, date_type from);

// Today's date and the time now.
kit_status cdsget(std::string& date, date_type type);
kit_status ctsget(std::string& time, TimeType type);

// A typed date in the stored form: the first type that accepts it wins. Clears the kit's status.
std::optional<std::string> parse_any_date(std::string_view text);

// The same for a date typed in place of a stored one. Both programs show a year in two digits, so a
// year typed, or left, as the two digits of the stored year keeps the stored year's century: an
// edit of the day alone must not move the date into another century.
std::optional<std::string> parse_date_over(std::string_view text, std::string_view stored);

}  // namespace dbase
