#include "dbase/field_value.h"

#include "dbase/calendar.h"
#include "platform/dos/text.h"

namespace dbase {
namespace {

bool is_number(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    bool point_seen = false;
    bool digit_seen = false;
    for (const char c : text) {
        if (c == '.' && !point_seen) {
            point_seen = true;
        } else if (dos::is_digit(c)) {
            digit_seen = true;
        } else {
            return false;
        }
    }
    return digit_seen;
}

bool is_logical(std::string_view text) {
    return text.size() == 1 && std::string_view("TFYNtfyn?").find(text.front()) != text.npos;
}

}  // namespace

bool is_field_value(const field_info& field, std::string_view text) {
    const std::string_view value = dos::trim(text);
    if (value.empty()) return true;
    switch (field.type) {
        case numeric_field:
        case float_field: return is_number(value);
        case logical_field: return is_logical(value);
        case date_field:
            return value.size() == date_length && parse_day(value, stored_date).has_value();
        default: return true;
    }
}

std::string stored_form(const field_info& field, std::string_view value) {
    switch (field.type) {
        case numeric_field:
        case float_field:
        case date_field: return std::string(dos::trim(value));
        case logical_field: return dos::to_upper(dos::trim(value));
        default: return std::string(value);
    }
}

}  // namespace dbase
