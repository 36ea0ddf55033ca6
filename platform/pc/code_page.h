// Code page 437 and UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

// Appends what a cell with that character shows. Control codes have glyphs too, so the result is
// never a control code.
void append_glyph(std::string& utf8, char character);

struct DecodedCharacter {
    char character = '?';    // also for bad UTF-8, and for what the code page lacks
    std::size_t length = 0;  // in bytes; 0 when the text ends before the character does
};

// The first character of a UTF-8 text.
DecodedCharacter decode_utf8(std::string_view utf8);

}  // namespace pc
