// How a memo's text falls into lines on the screen.
//
// A line feed ends a line and a carriage return takes no column. A line that fills the screen's
// width ends after its last blank, or if it has none after its last character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace door {

struct MemoLine {
    std::size_t length = 0;              // with the line break, if it has one
    std::size_t memo_wrapped_chars = 0;  // of the word that began on it and moved to the next line
};

MemoLine first_memo_line(std::string_view text);

// Where each line starts, and then the end of the text.
std::vector<std::size_t> memo_index_lines(std::string_view text);

// A line without its carriage returns and its line feed. Any other control byte, which another
// program may have stored, shows as a blank: it would move the caller's cursor, or worse.
std::string visible_text(std::string_view line);

}  // namespace door
