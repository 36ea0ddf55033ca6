// How a memo is broken into the lines of the screen.
#pragma once

#include <string_view>

namespace manager {

struct MemoLine {
    std::string_view text;  // with its line feed, if that is what ends it
    bool wrapped = false;   // it ends because it is full

    // False only for a memo's last line.
    bool complete() const { return wrapped || text.ends_with('\n'); }
};

// Takes the first line off a text. A full line ends behind its last blank, if it has one.
MemoLine take_memo_line(std::string_view& text);

void print_memo_line(const MemoLine& line);

void print_memo_end();

}  // namespace manager
