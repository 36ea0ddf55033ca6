// The host's own programs, which do the real work.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/process.h"

namespace tools {

struct HostProgram {
    std::string_view name;
    std::string_view package;  // Debian's
};

// When the program is not installed, this says which package brings it.
std::optional<host::Command> command_for(HostProgram program, std::vector<std::string> arguments,
                                         const std::string& directory);

// Runs it to its end and gives its exit code.
int run(const host::Command& command);

int complain_not_started(const host::Command& command);

}  // namespace tools
