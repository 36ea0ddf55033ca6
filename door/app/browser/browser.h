// The record browser.
#pragma once

#include "door/app/browser/search_levels.h"

namespace door {

// Browses the served table from its first field, with no search level open, until the caller
// leaves.
void browse_served_table();

// Opens a table as the highest level and browses until that level is closed. A search in table mode
// calls it again for its result table.
void browse_dbf(SearchLevel level);

}  // namespace door
