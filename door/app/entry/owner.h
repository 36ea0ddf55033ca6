// Whose record is it? Every right that rests on ownership asks here.
#pragma once

#include <optional>
#include <string_view>

#include "dbase/table.h"

namespace door {

// The owner field of the profile record that holds the values for all callers begins with this.
inline constexpr std::string_view default_settings_name = "DEFAULT SETTINGS";

bool is_default_settings(std::string_view owner);

// The owner and the caller's whole name are equal, but for case and trailing blanks. A caller
// without a name owns nothing, and nobody owns the default settings.
bool is_caller(std::string_view owner);

// The same of the record in a table's buffer. A record without a readable owner field is nobody's.
bool caller_owns_record(dbase::table_handle table);

// The width of the table's owner field; none when the configuration names no field of the table.
std::optional<int> owner_field_width(dbase::table_handle table);

// Whether the caller's whole name goes into the table's owner field. Cut to the field it would be
// another caller's name: JOHN SMITHSON in a field of 10 is JOHN SMITH's.
bool name_fits_owner_field(dbase::table_handle table);

// Whether the node's view level lets the caller see the record in a table's buffer.
bool caller_may_view_record(dbase::table_handle table);

}  // namespace door
