// The door files that are lines of text: DOOR.SYS, CALLINFO.BBS, DORINFOn.DEF and GENERIC.SYS.
// They are only ever read.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "door/runtime/door_file.h"

namespace door {

// The lines of a door file of any board, without their ends. Each ends at its own CR LF, 1Ah LF or
// bare LF, whatever the others end with.
std::vector<std::string_view> split_door_file(
    std::string_view text, std::size_t max_lines = std::numeric_limits<std::size_t>::max());

// Reads the kind of file whose flag is set in `door_state`.
door_open_result read_text_door_file(std::string_view path);

void read_preset_block(const preset_door_block& block);

}  // namespace door
