// The node's work directory, which holds nothing that must outlast the call.
#pragma once

namespace door {

// Deletes every file in it.
void clear_workpath();

}  // namespace door
