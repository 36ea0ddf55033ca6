// The sysop's hot keys, which the application never sees.
#pragma once

#include "platform/pc/keyboard.h"

namespace door {

// Acts on an extended key of the keyboard. False when it is no hot key, or is switched off.
bool sysop_hotkey(pc::KeyCode key);

}  // namespace door
