// Moving files between the door and the caller: through DSZ, or by a copy in a local call.
#pragma once

#include <string_view>

namespace door {

enum class Direction { receive, send };

// Sends a file, or those of a list named with "@", or receives into the work directory. DSZ's exit
// code stays in `last_result`. A protocol chosen here lasts for this transfer only.
void transfer(Direction direction, std::string_view path = {});

}  // namespace door
