#include "platform/dos/text.h"

#include <algorithm>
#include <limits>

namespace dos {

std::string to_upper(std::string_view text) {
    std::string upper(text);
    for (char& character : upper) character = upper_case(character);
    return upper;
}

std::string to_lower(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return lower;
}

bool equal_ignoring_case(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, upper_case<char>, upper_case<char>);
}

bool contains_upper(std::string_view text, std::string_view upper_part) {
    const auto same = [](char in_text, char in_part) { return upper_case(in_text) == in_part; };
    return upper_part.empty() || std::search(text.begin(), text.end(), upper_part.begin(),
                                             upper_part.end(), same) != text.end();
}

std::string_view trim_right(std::string_view text) {
    return trim_right_char(text, ' ');
}

std::string_view trim_left(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

std::string_view trim(std::string_view text) {
    return trim_left(trim_right(text));
}

std::string_view trim_right_char(std::string_view text, char character) {
    while (text.ends_with(character)) text.remove_suffix(1);
    return text;
}

std::string_view before_first(std::string_view text, char character) {
    return text.substr(0, text.find(character));
}

std::string_view without_padding(std::string_view field) {
    return trim_right(before_first(field, '\0'));
}

std::string with_dos_line_ends(std::string_view text) {
    std::string stored;
    stored.reserve(text.size());
    for (const char character : text) {
        if (character == '\n') stored += '\r';
        stored += character;
    }
    return stored;
}

namespace {

std::string_view without_line_end(std::string_view line) {
    while (line.ends_with('\r') || line.ends_with(end_of_file_mark)) line.remove_suffix(1);
    return line;
}

}  // namespace

std::vector<std::string_view> text_lines(std::string_view text, BareLineFeed bare_line_feed,
                                         std::size_t max_lines) {
    std::vector<std::string_view> lines;
    std::size_t line_start = 0;
    std::size_t search_start = 0;
    while (lines.size() < max_lines) {
        const std::size_t line_feed = text.find('\n', search_start);
        const std::string_view line = text.substr(line_start, line_feed - line_start);
        const std::string_view kept = without_line_end(line);
        if (line_feed == text.npos) {
            lines.push_back(kept);
            break;
        }
        search_start = line_feed + 1;
        if (kept.size() == line.size() && bare_line_feed == BareLineFeed::stays_in_line) continue;
        lines.push_back(kept);
        line_start = search_start;
    }
    return lines;
}

std::int32_t text_to_long(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (const char character : text) {
        if (!is_digit(character)) break;
        value = append_digit(value, character, largest);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

int digit_count(std::int32_t number) {
    return static_cast<int>(std::to_string(number).size());
}

}  // namespace dos
