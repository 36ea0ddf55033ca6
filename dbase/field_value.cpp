#include "dbase/field_value.h"

#include <algorithm>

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

// A field of 6 places with 2 decimals holds 999.99 at most: its point and decimals take three of
// them, and a minus one of those before the point.
std::size_t whole_places(const field_info& field) {
    const int places = field.decimals > 0 ? field.length - field.decimals - 1 : field.length;
    return static_cast<std::size_t>(std::max(places, 0));
}

std::size_t decimal_places(const field_info& field) {
    return static_cast<std::size_t>(std::max(field.decimals, 0));
}

// Zeros past the places change no value: 12.500 is 12.50, and 3.0 in a field without decimals 3.
std::string without_idle_decimals(const field_info& field, std::string_view number) {
    const std::size_t point = number.find('.');
    if (point == number.npos) return std::string(number);
    const std::size_t places = decimal_places(field);
    std::size_t end = number.size();
    while (end - point - 1 > places && number[end - 1] == '0') --end;
    if (end == point + 1 && places == 0) end = point;
    return std::string(number.substr(0, end));
}

// The parts of a number written with an exponent: 1.5E3 has the digits 15, one of them whole.
struct ExponentNumber {
    bool negative = false;
    std::string digits;
    long point = 0;  // how many of the digits stand before the point
};

// An exponent of more digits than these would put the point outside every field.
constexpr std::size_t longest_exponent = 3;

std::optional<ExponentNumber> exponent_number(std::string_view text) {
    const std::size_t e = text.find_first_of("Ee");
    if (e == text.npos) return std::nullopt;
    std::string_view mantissa = text.substr(0, e);
    std::string_view exponent = text.substr(e + 1);

    ExponentNumber number;
    if (mantissa.starts_with('-') || mantissa.starts_with('+')) {
        number.negative = mantissa.front() == '-';
        mantissa.remove_prefix(1);
    }
    if (!is_number(mantissa)) return std::nullopt;
    const bool exponent_negative = exponent.starts_with('-');
    if (exponent_negative || exponent.starts_with('+')) exponent.remove_prefix(1);
    if (exponent.empty() || exponent.size() > longest_exponent ||
        !std::ranges::all_of(exponent, dos::is_digit)) {
        return std::nullopt;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    number.digits = std::string(mantissa.substr(0, point));
    if (point < mantissa.size()) number.digits += mantissa.substr(point + 1);
    const long shift = dos::text_to_long(exponent);
    number.point = static_cast<long>(point) + (exponent_negative ? -shift : shift);
    return number;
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
        case float_field: return without_idle_decimals(field, dos::trim(value));
        case date_field: return std::string(dos::trim(value));
        case logical_field: return dos::to_upper(dos::trim(value));
        default: return std::string(value);
    }
}

bool fits_field(const field_info& field, std::string_view stored) {
    if (!is_number_type(field.type)) return true;
    const std::size_t point = std::min(stored.find('.'), stored.size());
    const std::size_t decimals = stored.size() - std::min(point + 1, stored.size());
    return point <= whole_places(field) && decimals <= decimal_places(field) &&
           stored.size() <= static_cast<std::size_t>(field.length);
}

std::optional<std::string> written_out(const field_info& field, std::string_view text) {
    if (!is_number_type(field.type)) return std::nullopt;
    const std::optional<ExponentNumber> number = exponent_number(dos::trim(text));
    if (!number) return std::nullopt;

    // The digits, with zeros on whichever side the point has moved past them.
    const auto count = static_cast<long>(number->digits.size());
    const std::string before(static_cast<std::size_t>(std::max(-number->point, 0L)), '0');
    const std::string after(static_cast<std::size_t>(std::max(number->point - count, 0L)), '0');
    const std::string all = before + number->digits + after;
    const auto point = static_cast<std::size_t>(std::max(number->point, 0L));
    std::string whole = all.substr(0, point);
    std::string decimals = all.substr(point);

    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty()) whole = "0";
    const std::size_t last_digit = decimals.find_last_not_of('0');
    decimals.resize(last_digit == decimals.npos ? 0 : last_digit + 1);
    if (decimals.size() > decimal_places(field)) return std::nullopt;
    decimals.resize(decimal_places(field), '0');

    const bool zero = whole == "0" && decimals.find_first_not_of('0') == decimals.npos;
    std::string written = (number->negative && !zero ? "-" : "") + whole;
    if (!decimals.empty()) written += '.' + decimals;
    if (!fits_field(field, written)) return std::nullopt;
    return written;
}

// A field too narrow for its own point and decimals holds as many of them as it has room for.
std::string largest_fitting_number(const field_info& field) {
    std::string number(whole_places(field), '9');
    if (decimal_places(field) > 0) number += '.' + std::string(decimal_places(field), '9');
    number.resize(std::min(number.size(), static_cast<std::size_t>(std::max(field.length, 0))));
    return number;
}

}  // namespace dbase
