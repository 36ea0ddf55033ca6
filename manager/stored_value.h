// From a typed answer to the text that its field stores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dbase/table.h"
#include "manager/line_editor.h"

namespace manager {

// A date or a number in its stored form, a number without digits as a blank, anything else as
// typed. Nothing when the field cannot take it, such as a date that is none or that did not fit its
// box, or a number that is none. A date typed over a stored one keeps its century where the year's
// two digits are left as they were shown. Whether a number fits its field's places is for the
// caller to judge, with `dbase::fits_field`.
std::optional<std::string> stored_value(const dbase::field_info& field, const TypedLine& typed,
                                        std::string_view typed_over = {});

}  // namespace manager
