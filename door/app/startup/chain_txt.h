// chain.txt, the one door file that the application reads itself.
#pragma once

#include <string_view>

#include "door/runtime/door_file.h"

namespace door {

// Looked for in the served table's directory.
inline constexpr std::string_view chain_txt_name = "chain.txt";

// Whether the configured door file is chain.txt: its path needs only the word.
bool door_file_is_chain_txt();

// Fills in the caller in `door_state`, and the port and the time in the block for `door_open`.
door_open_result read_chain_txt(preset_door_block& chain_door_block);

}  // namespace door
