// What a field may hold so that every dBASE reader takes the table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dbase/table.h"

namespace dbase {

// Whether the text, blanks around it aside, is a value of the field's type as it is stored: a
// number of digits with at most one point and a minus sign only in front; a logical T, F, Y, N or
// ? in either case; a date as yyyymmdd that is a day of the calendar. A blank value is always one,
// and text and memo fields take anything.
bool is_field_value(const field_info& field, std::string_view text);

// Such a value as its field stores it: a number, a date or a logical without the blanks around it,
// which other programs may have put there, and a logical in capitals. A number also loses the zeros
// that end its decimals past the field's places. Texts and memos stay whole.
std::string stored_form(const field_info& field, std::string_view value);

// Whether a value in its stored form fits its field: a number with no more digits before its point
// and after it than the field has places for. Cutting a number would store another number, as a
// job number of 11 digits in a field of 5 names no job at all, and readers take a number that has
// more decimals than its field for what it says, or refuse it.
bool fits_field(const field_info& field, std::string_view stored);

// A number that another program wrote with an exponent, as 1.5E3 or -2e-1, written out in the form
// that the field stores: 1500.00 and -0.20 with two decimals. Nothing unless the text is such a
// number and that form fits the field, since only written out is it a value of its type.
std::optional<std::string> written_out(const field_info& field, std::string_view text);

// The largest number that fits a number field, written out: 999.99 for 6 places with 2 decimals.
// It shows someone who typed one that did not fit how many digits each side of the point takes.
std::string largest_fitting_number(const field_info& field);

}  // namespace dbase
