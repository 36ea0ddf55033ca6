// Telling the sysop that the kit has failed. The kit refuses all work until its error is cleared,
// so whatever reports one here also clears it.
#pragma once

#include <string>
#include <string_view>

#include "dbase/status.h"

namespace manager {

// Formats for the kit's message.
inline constexpr std::string_view loud_report = "\n\a\a\a*** %s ***";
inline constexpr std::string_view quiet_report = "\n*** %s ***";

void clear_kit_status();

// The message for the kit's status, which is cleared.
std::string take_kit_message();

void report_failure(std::string_view format);

// Reports the status if it is an error, and tells whether the operation was done.
bool check(dbase::kit_status status, std::string_view format = loud_report);

// Reports the status if it is an error, and then ends the program with it.
void check_or_exit(dbase::kit_status status, std::string_view format = loud_report);

// The exit code is the status's low byte.
[[noreturn]] void exit_with_status(dbase::kit_status status);

// Keeps a report on the screen, which the next page would clear, until a key is pressed.
void wait_after_failure();

// All that the kit and DOS know about the failure. Does not wait.
void show_error_report(dbase::kit_status last_status);

}  // namespace manager
