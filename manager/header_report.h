// What the sysop is told about a table that has just been opened.
#pragma once

namespace manager {

// Opens the memo file on the way. One that cannot be used is re-created, or the program ends.
void report_header();

}  // namespace manager
