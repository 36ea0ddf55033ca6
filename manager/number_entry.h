// Typed numbers. None is ever negative, and no answer counts as 0.
#pragma once

#include <cstdint>

#include "platform/pc/keyboard.h"

namespace manager {

inline constexpr int field_number_digits = 3;
inline constexpr int record_number_digits = 10;

// A number typed in a box of that width. One too large gives the largest that the type holds.
std::int16_t read_int_input(int width);
std::int32_t read_long_input(int width);

// A number typed without a box, whose first key has been read already. Digits that would take it
// past the maximum are ignored.
std::int32_t read_digit_entry(pc::KeyCode first_key, std::int32_t maximum);

}  // namespace manager
