// The sysop's settings, which come from the environment.
#pragma once

#include <string_view>

namespace host {

// Ends the program for a setting that cannot be used: one line on standard error that names the
// setting, its value and the reason, and exit code 1.
[[noreturn]] void refuse_setting(std::string_view name, std::string_view reason);

}  // namespace host
