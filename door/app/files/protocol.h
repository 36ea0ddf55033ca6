// The caller's file transfer protocol.
#pragma once

namespace door {

enum class AskedFrom { main_menu, transfer };

// Asks until the caller names a protocol, and makes it the caller's.
void select_protocol(AskedFrom from);

}  // namespace door
