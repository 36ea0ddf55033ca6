// Typing a new memo, and storing it.
#pragma once

#include <string>
#include <string_view>

#include "dbase/status.h"

namespace manager {

// Takes text until Escape, always from an empty start. The result holds until the next call.
std::string_view edit_memo_text();

// Writes a new memo and gives the value for its field. The field's old memo waits for a pack.
dbase::kit_status store_memo(std::string_view text, std::string& field_value);

}  // namespace manager
