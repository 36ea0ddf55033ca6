// Running a transfer program on the caller's line.
//
// The program talks to us, and we to the line. Given the line itself it would change a terminal's
// modes, flush its last bytes away at the end, and never notice that a modem has lost its carrier.
#pragma once

#include <functional>
#include <string_view>

#include "platform/host/process.h"

namespace tools {

inline constexpr int exit_cut_off = 255;

// Hears what the program says to the caller, before the caller does.
using Listener = std::function<void(std::string_view)>;

// Gives the program's exit code, or `exit_cut_off` when it could not start or had to be killed.
int run_on_line(host::Command command, const Listener& listener = {});

}  // namespace tools
