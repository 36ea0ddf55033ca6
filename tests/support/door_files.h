// The makings of door files.
#pragma once

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// The end of each line, by the line's number.
using LineEnds = std::function<std::string_view(int line)>;

// Lines by their number; those between them hold a filler.
inline std::string text_file(int line_count, std::map<int, std::string> lines,
                             const LineEnds& line_end) {
    std::string text;
    for (int line = 1; line <= line_count; ++line) {
        text.append(lines.try_emplace(line, "77").first->second).append(line_end(line));
    }
    return text;
}

inline std::string text_file(int line_count, std::map<int, std::string> lines,
                             std::string_view line_end = "\r\n") {
    return text_file(line_count, std::move(lines), [line_end](int) { return line_end; });
}

// The ways in which boards end the lines of a door file, each of which ends a line. Some write
// their first lines with one routine and the rest with another.
struct BoardLineEnds {
    std::string name;
    LineEnds line_end;
};

inline const std::vector<BoardLineEnds> board_line_ends = {
    {"CrLf", [](int) { return "\r\n"; }},
    {"Lf", [](int) { return "\n"; }},
    {"LfThenCrLf", [](int line) { return line <= 5 ? "\n" : "\r\n"; }},
    {"CrLfThenLf", [](int line) { return line <= 5 ? "\r\n" : "\n"; }},
    {"CtrlZLf", [](int) { return "\x1a\n"; }},
    {"CtrlZCrLf", [](int) { return "\x1a\r\n"; }},
    {"CrCrLf", [](int) { return "\r\r\n"; }},
    {"EachInTurn", [](int line) {
         constexpr std::string_view ends[] = {"\n",       "\r\n",   "\x1a\n",
                                              "\x1a\r\n", "\r\r\n", "\r\x1a\r\n"};
         return ends[line % std::size(ends)];
     }}};

// Fields by their offset.
using Fields = std::map<std::size_t, std::string>;

inline std::string patched(std::string bytes, const Fields& fields) {
    for (const auto& [offset, field] : fields) bytes.replace(offset, field.size(), field);
    return bytes;
}

inline std::string word(int value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// JOHN DOE, record 2, on node 7 and COM1, with 30 minutes left.
inline std::string pcboard_sys(const Fields& changes = {}) {
    const Fields fields = {{0, "-1 0 0 0 -1Y"}, {13, "38400"},   {18, "9600"},  {23, word(2)},
                           {25, "JOHN"},        {54, word(-20)}, {56, "11:40"}, {78, word(0)},
                           {84, "JOHN DOE"},    {109, word(30)}, {111, "\7"},   {112, "22:00"},
                           {117, " 0 0"},       {125, "1"}};
    return patched(patched(std::string(128, ' '), fields), changes);
}

}  // namespace test
