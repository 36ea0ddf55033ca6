// Text as DOS programs treat it: bytes of code page 437, of which only A-Z have a case.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// Ctrl-Z, which may end a text file.
inline constexpr char end_of_file_mark = 0x1A;

constexpr bool is_digit(int character) {
    return character >= '0' && character <= '9';
}

// The number with one more decimal digit behind it, but no larger than `largest`.
constexpr std::int64_t append_digit(std::int64_t number, char digit, std::int64_t largest) {
    return std::min(number * 10 + (digit - '0'), largest);
}

// For characters and key codes alike.
template <typename Character>
constexpr Character upper_case(Character character) {
    return character >= 'a' && character <= 'z' ? static_cast<Character>(character - 'a' + 'A')
                                                : character;
}

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool equal_ignoring_case(std::string_view left, std::string_view right);

// Whether the text, were it upper-cased, would contain `upper_part`. Searches live on this.
bool contains_upper(std::string_view text, std::string_view upper_part);

// These give a view of their argument.
std::string_view trim_right(std::string_view text);
std::string_view trim_left(std::string_view text);
std::string_view trim(std::string_view text);  // blanks at both ends
std::string_view trim_right_char(std::string_view text, char character);
std::string_view before_first(std::string_view text, char character);  // all of it without one

// What a field holds, be it padded with blanks or, as some programs do it, with NULs.
std::string_view without_padding(std::string_view field);

// Text mode: a CR before each LF.
std::string with_dos_line_ends(std::string_view text);

// Whether an LF that follows no CR or 1Ah ends a line, as it does on Linux, or is a byte of it.
enum class BareLineFeed { ends_line, stays_in_line };

// The lines of a text file, without their ends: each line ends at its own LF, and the CRs and 1Ahs
// just before it are part of that end, whatever the other lines end with. So are those at the end
// of the text, where the last line may lack its LF. Lines past `max_lines` are left out.
std::vector<std::string_view> text_lines(std::string_view text, BareLineFeed bare_line_feed,
                                         std::size_t max_lines);

// Leading blanks, a sign, and the digits up to the first other character; 0 when there are none.
// A number too large gives the nearest one that fits.
std::int32_t text_to_long(std::string_view text);

// How many characters the number takes in decimal.
int digit_count(std::int32_t number);

}  // namespace dos
