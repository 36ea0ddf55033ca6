#include "manager/stored_value.h"

#include <algorithm>

#include "dbase/date.h"
#include "dbase/field_value.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

// A minus or a point alone is the start of a number that was never typed. A number is given in
// the form that is judged against its field's places.
std::string as_number(const dbase::field_info& field, const std::string& typed) {
    return std::ranges::any_of(typed, dos::is_digit) ? dbase::stored_form(field, typed) : "";
}

}  // namespace

std::optional<std::string> stored_value(const dbase::field_info& field, const TypedLine& typed,
                                        std::string_view typed_over) {
    std::optional<std::string> value = typed.text;
    if (field.type == dbase::date_field) {
        value = typed.cut ? std::nullopt : dbase::parse_date_over(typed.text, typed_over);
    } else if (dbase::is_number_type(field.type)) {
        value = as_number(field, typed.text);
    }
    if (value && !dbase::is_field_value(field, *value)) return std::nullopt;
    return value;
}

}  // namespace manager
