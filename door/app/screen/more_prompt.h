// The pause after each page of a long screen.
#pragma once

namespace door {

// Counts a line feed and, when the page is full, asks. False when the caller stops the listing.
bool count_line_for_more();

}  // namespace door
