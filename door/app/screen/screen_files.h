// The screens that the sysop writes: which file of a screen a caller gets, and sending it.
#pragma once

#include <string_view>

#include "dbase/table.h"

namespace door {

// Whether a file of the screen was sent. A name without a dot gets .SCR, .RIP or .BBS.
bool show_screen_file(std::string_view name);

// The same, with a More prompt after each of the caller's pages; bold is set again afterwards.
bool show_paged_screen_file(std::string_view name);

// Whether the file was sent to its end, or to an S at the More prompt.
bool type_file(std::string_view path);

// Shows the screen of one field, if it has one and is to be asked. Gives `choice_screen_shown`:
// whether it has one.
bool show_field_screen(dbase::field_number field, bool profile_run, bool profile_field);

}  // namespace door
