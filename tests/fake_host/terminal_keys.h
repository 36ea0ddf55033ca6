// The other way round from the keyboard's decoder.
#pragma once

#include <string>

#include "platform/pc/keyboard.h"

namespace fake_host {

// What a terminal sends for that key, in a form that cannot run together with the next key's.
std::string terminal_bytes_for(pc::KeyCode key);

}  // namespace fake_host
