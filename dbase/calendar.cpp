#include "dbase/calendar.h"

#include <array>
#include <chrono>

#include "platform/dos/format.h"
#include "platform/dos/system.h"
#include "platform/dos/text.h"

namespace dbase {
namespace {

// D is the day, M the month, y and Y the year in two and four digits, b and B the month's short and
// full name. No text fits two forms with different meanings, and only one form is all digits, so
// that a part number or a postcode is not taken for a date.
constexpr std::array<std::string_view, date_type_count> date_forms = {
    "M/D/y",   //  1  12/25/93
    "M/D/Y",   //  2  12/25/1993
    "M-D-y",   //  3  12-25-93
    "YMD",     //  4  19931225
    "M-D-Y",   //  5  12-25-1993
    "Y-M-D",   //  6  1993-12-25
    "Y/M/D",   //  7  1993/12/25
    "D.M.Y",   //  8  25.12.1993
    "D-b-y",   //  9  25-Dec-93
    "D-b-Y",   // 10  25-Dec-1993
    "D b Y",   // 11  25 Dec 1993
    "b D, Y",  // 12  Dec 25, 1993
    "B D, Y",  // 13  December 25, 1993
    "y.M.D",   // 14  93.12.25
    "Y.M.D",   // 15  1993.12.25
};

constexpr std::array<std::string_view, 12> month_names = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::size_t short_name_length = 3;

constexpr int century = 100;
constexpr int years_back = 79;

std::string_view month_name(int month, char letter) {
    const std::string_view name = month_names[month - 1];
    return letter == 'b' ? name.substr(0, short_name_length) : name;
}

// The `take_` functions read from the front of the text and remove what they have read.
bool take_number(std::string_view& text, std::size_t fewest, std::size_t most, int& number) {
    std::size_t digits = 0;
    while (digits < most && digits < text.size() && dos::is_digit(text[digits])) ++digits;
    number = dos::text_to_long(text.substr(0, digits));
    text.remove_prefix(digits);
    return digits >= fewest;
}

bool take_word(std::string_view& text, std::string_view word) {
    if (!dos::equal_ignoring_case(text.substr(0, word.size()), word)) return false;
    text.remove_prefix(word.size());
    return true;
}

bool take_month_name(std::string_view& text, char letter, int& month) {
    for (month = 1; month <= std::ssize(month_names); ++month) {
        if (take_word(text, month_name(month, letter))) return true;
    }
    return false;
}

// The two digits of `kept_year` keep its century.
bool take_short_year(std::string_view& text, std::optional<int> kept_year, int& year) {
    if (!take_number(text, 2, 2, year)) return false;
    year = kept_year && *kept_year % century == year ? *kept_year : full_year(year);
    return true;
}

// Between separators a day or month may lack its leading zero.
bool take_piece(std::string_view& text, char letter, bool separated, std::optional<int> kept_year,
                Day& day) {
    const std::size_t fewest = separated ? 1 : 2;
    switch (letter) {
        case 'D': return take_number(text, fewest, 2, day.day);
        case 'M': return take_number(text, fewest, 2, day.month);
        case 'Y': return take_number(text, 4, 4, day.year);
        case 'y': return take_short_year(text, kept_year, day.year);
        case 'b':
        case 'B': return take_month_name(text, letter, day.month);
        default: return take_word(text, {&letter, 1});
    }
}

std::string piece_text(char letter, Day day) {
    switch (letter) {
        case 'D': return dos::format("%02d", day.day);
        case 'M': return dos::format("%02d", day.month);
        case 'Y': return dos::format("%04d", day.year);
        case 'y': return dos::format("%02d", day.year % century);
        case 'b':
        case 'B': return std::string(month_name(day.month, letter));
        default: return {letter};
    }
}

}  // namespace

Day today() {
    const dos::DateTime now = dos::now();
    return {now.year, now.month, now.day};
}

bool is_real(Day day) {
    namespace chrono = std::chrono;
    const auto date = chrono::year(day.year) / chrono::month(day.month) / chrono::day(day.day);
    return day.year > 0 && date.ok();
}

int full_year(int two_digits) {
    const int earliest = today().year - years_back;
    return earliest + (two_digits - earliest % century + century) % century;
}

std::optional<Day> parse_day(std::string_view text, date_type type, std::optional<int> kept_year) {
    text = dos::trim_right(text);
    Day day;
    for (const char letter : date_forms[type - 1]) {
        if (!take_piece(text, letter, type != stored_date, kept_year, day)) return std::nullopt;
    }
    if (!text.empty() || !is_real(day)) return std::nullopt;
    return day;
}

kit_status format_day(std::string& text, Day day, date_type type) {
    if (!is_date_type(type)) return error_bad_date_type;
    if (!is_real(day)) return error_invalid_date;
    text.clear();
    for (const char letter : date_forms[type - 1]) text += piece_text(letter, day);
    return status_ok;
}

}  // namespace dbase
