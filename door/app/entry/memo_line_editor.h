// The memo editor of record entry: line after line, with no going back.
#pragma once

#include <string>

namespace door {

// Reads until Esc, a line of /S or the end of the call. Lines end with CR LF where the caller
// pressed Enter and nowhere else, and the text ends with a blank.
std::string memo_line_editor();

}  // namespace door
