// The record browser.
#pragma once

namespace door {

// Browses the served table from its first field, with no search level open, until the caller
// leaves.
void browse_served_table();

}  // namespace door
