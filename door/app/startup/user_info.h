// What the board told the door about the caller.
#pragma once

namespace door {

// Shows it, and offers a caller who has saved answers to change them.
void show_user_info();

}  // namespace door
