// From any bytes to what somebody might type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/keyboard.h"

namespace fuzz {

using Keys = std::vector<pc::KeyCode>;

// ASCII stands for itself, so that a seed can be read. Every other byte is an extended key or a
// whole answer.
Keys keys_from(std::string_view bytes);

// The same, and then a long run of keys that the bytes seed: starting a program costs as much as
// hundreds of keys. `commands` are the letters, or longer texts, that the run favours.
Keys keys_and_more_from(std::string_view bytes, const std::vector<std::string>& commands);

}  // namespace fuzz
