// The full-screen memo editor.
#pragma once

#include "door/app/browser/memo_text.h"

namespace door {

// Lets the caller change the text, which is not empty, or only read it; until Esc or the end of the
// call.
void edit_memo(Memo& memo, bool editable);

}  // namespace door
