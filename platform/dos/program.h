// Running other programs: always with an argument vector, never through a host shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

inline constexpr int program_not_started = -1;

// Looks in the directories of PATH, then in the door's own libexec/kivvex/, and gives a host path.
std::optional<std::string> find_program(std::string_view name);

// Runs a program, found as above unless its name has a directory, and waits for it while interrupts
// are served. It inherits the current drive and directory and may use the caller's line; what it
// prints appears on the local screen. Gives its exit code, or `program_not_started`.
int run_program(std::string_view name, const std::vector<std::string>& arguments);

// The same for a program that talks to the sysop: it gets the real terminal, and not the line.
int run_interactive(std::string_view name);

}  // namespace dos
