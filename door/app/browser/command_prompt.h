// The browser's command prompt, and what its questions share with it.
#pragma once

#include <string_view>

#include "door/app/screen/output.h"
#include "platform/pc/keyboard.h"

namespace door {

// Lists the commands that the caller has here.
void show_command_prompt();

// A white key, and the prompt that goes on after it.
void offer_key(std::string_view key, Prompt rest, Colour rest_colour = Colour::green);

// A call that ends at one of the browser's own prompts has ended well: the exit code is 0.
pc::KeyCode unless_call_ends(pc::KeyCode key);

}  // namespace door
