// chain.txt, the one door file that the application reads itself.
#pragma once

#include "door/runtime/door_file.h"

namespace door {

// Fills in the caller in `door_state`, and the port and the time in the block for `door_open`.
door_open_result read_chain_txt(preset_door_block& chain_door_block);

}  // namespace door
