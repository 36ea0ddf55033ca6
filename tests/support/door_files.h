// The makings of door files.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace test {

// Lines by their number; those between them hold a filler.
inline std::string text_file(int line_count, std::map<int, std::string> lines,
                             std::string_view line_end = "\r\n") {
    std::string text;
    for (int line = 1; line <= line_count; ++line) {
        text.append(lines.try_emplace(line, "77").first->second).append(line_end);
    }
    return text;
}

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
