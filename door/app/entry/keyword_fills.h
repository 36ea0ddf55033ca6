// Link keywords that fill a field without asking: from the call, the clock or the defaults.
#pragma once

#include "door/app/entry/walk.h"

namespace door {

// Puts the value in `field_buffer` and shows it. False when the field's keyword is not such a one.
bool fill_by_keyword(Walk& walk);

}  // namespace door
