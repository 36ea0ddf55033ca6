// The local keyboard and its BIOS.
#pragma once

#include <cstdint>

namespace pc::keyboard {

// BIOS functions behind `keyboard_vector`, by AH. A key is its scan code in AH and its character in
// AL; the character of an extended key is 0.
inline constexpr std::uint8_t bios_read = 0x00;  // takes the key that a peek has seen; else AX is 0
inline constexpr std::uint8_t bios_peek = 0x01;  // sets `zero` when there is none

// False without a keyboard, and once its input has ended and the last key is read.
bool attached();

}  // namespace pc::keyboard

namespace pc {

// A key as the programs hold it: a character, or the scan code of an extended key times 256.
using KeyCode = std::uint16_t;

constexpr KeyCode extended_key(int scan_code) {
    return static_cast<KeyCode>(scan_code << 8);
}

constexpr bool is_extended(KeyCode code) {
    return code > 0xFF;
}

}  // namespace pc

namespace pc::key {

constexpr KeyCode ctrl(char letter) {
    return static_cast<KeyCode>(letter - 'A' + 1);
}

inline constexpr KeyCode backspace = '\b';
inline constexpr KeyCode enter = '\r';
inline constexpr KeyCode escape = 27;
inline constexpr KeyCode rubout = 127;

inline constexpr KeyCode up = extended_key(0x48);
inline constexpr KeyCode down = extended_key(0x50);
inline constexpr KeyCode left = extended_key(0x4B);
inline constexpr KeyCode right = extended_key(0x4D);
inline constexpr KeyCode home = extended_key(0x47);
inline constexpr KeyCode end = extended_key(0x4F);
inline constexpr KeyCode page_up = extended_key(0x49);
inline constexpr KeyCode page_down = extended_key(0x51);
inline constexpr KeyCode insert = extended_key(0x52);
inline constexpr KeyCode del = extended_key(0x53);

inline constexpr KeyCode ctrl_up = extended_key(0x8D);
inline constexpr KeyCode ctrl_down = extended_key(0x91);
inline constexpr KeyCode ctrl_left = extended_key(0x73);
inline constexpr KeyCode ctrl_right = extended_key(0x74);
inline constexpr KeyCode ctrl_home = extended_key(0x77);
inline constexpr KeyCode ctrl_end = extended_key(0x75);
inline constexpr KeyCode ctrl_page_up = extended_key(0x84);
inline constexpr KeyCode ctrl_page_down = extended_key(0x76);
inline constexpr KeyCode ctrl_insert = extended_key(0x92);
inline constexpr KeyCode ctrl_del = extended_key(0x93);

inline constexpr KeyCode alt_del = extended_key(0xA3);
inline constexpr KeyCode alt_d = extended_key(0x20);
inline constexpr KeyCode alt_h = extended_key(0x23);
inline constexpr KeyCode alt_n = extended_key(0x31);
inline constexpr KeyCode alt_x = extended_key(0x2D);
inline constexpr KeyCode alt_y = extended_key(0x15);

// F1 to F10.
constexpr KeyCode function(int number) {
    return extended_key(0x3A + number);
}

// The keys that stand for a character of text: the code page from the blank to 254, without DEL.
// Control bytes would act on every terminal that later shows the text, and 255 looks like a blank.
constexpr bool is_typable(KeyCode code) {
    return code >= ' ' && code <= 254 && code != rubout;
}

}  // namespace pc::key
