// Searching the table shown: in go mode for the next record that holds a text, in table mode for
// all of them, which become a new search level.
#pragma once

#include <string_view>

namespace door {

// Continues the search under way, or starts one. Without a text it asks for one.
void search(std::string_view text = {});

// False while a search in go mode has more of the table before it.
bool search_idle();
void end_search();

// A search under way starts again at the first record of the table that the browser has opened.
void rewind_search();

}  // namespace door
