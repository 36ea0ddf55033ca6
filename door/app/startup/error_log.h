// The error log, and the result code that goes into it.
#pragma once

#include <string_view>

namespace door {

// Of the last table, file, screen or program operation whose result the door looked at.
inline int last_result = 0;
inline constexpr int result_not_found = -1;  // of a search for a file

// Appends a dated report to the log, shows it to the sysop, clears the kit's status and pauses.
void error_report(std::string_view task);

// Keeps a result in `last_result` and reports it if it is an error. True if it is none: a warning
// is accepted.
bool checked(int result, std::string_view task);

// Reports, then ends the program with `last_result` as its exit code.
[[noreturn]] void fatal_report(std::string_view task);

// Appends a text to the log in one piece. False when the log cannot be opened.
bool append_to_error_log(std::string_view text);

}  // namespace door
