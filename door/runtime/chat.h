// The sysop's chat with the caller.
#pragma once

namespace door {

// What either side types appears on both screens, until the sysop presses ESC.
void chat();

}  // namespace door
