// What the browser's two views have in common.
#pragma once

#include <string_view>

#include "door/app/screen/prompts.h"

namespace door {

// A red key in yellow brackets; the prompt closes them and says what the key does.
void show_key_hint(std::string_view key, Prompt meaning);

// The end of a header: Enter for the other view, and R and F where there is a level to go to.
void show_header_keys(Prompt other_view, Prompt level_down);

// A white line across the screen, below the present one.
void show_rule();

}  // namespace door
