// From the bytes that a terminal sends to the keys of a PC. Nothing outside this folder includes
// it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/pc/keyboard.h"

namespace pc::keyboard {

struct DecodedKey {
    KeyCode key = 0;         // 0 for a key that a PC does not have
    std::size_t length = 0;  // in bytes; 0 when the key's sequence is not complete yet
};

struct DecodingRules {
    bool more_may_come = true;  // when not, what there is has to do
    bool alt_letters = true;    // ESC and a letter are one key; in a file of keys they are two
};

// The first key in the bytes, of which there is at least one.
DecodedKey decode_key(std::string_view bytes, DecodingRules rules);

// The key that types a character on a US keyboard; 0 when there is none.
std::uint8_t scan_code_of(char character);

}  // namespace pc::keyboard
