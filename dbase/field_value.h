// What a field may hold so that every dBASE reader takes the table.
#pragma once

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
// which other programs may have put there, and a logical in capitals. Texts and memos stay whole.
std::string stored_form(const field_info& field, std::string_view value);

}  // namespace dbase
