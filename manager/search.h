// Searching the fields, as they are stored, for a word in any case.
#pragma once

namespace manager {

// Asks for a new search or, in search mode, goes on with the last one. A hit becomes the page.
void search_command();

// On after a hit, for as long as there is more to search.
bool search_mode();
void leave_search_mode();

}  // namespace manager
