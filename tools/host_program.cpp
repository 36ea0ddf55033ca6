#include "tools/host_program.h"

#include "platform/dos/error.h"
#include "platform/dos/format.h"
#include "platform/dos/program.h"
#include "tools/tool.h"

namespace tools {

std::optional<host::Command> command_for(HostProgram program, std::vector<std::string> arguments,
                                         const std::string& directory) {
    const auto path = dos::find_program(program.name);
    if (!path) {
        complain(dos::format("%s is not installed; it comes with the package %s.", program.name,
                             program.package));
        return std::nullopt;
    }
    // Java cannot work in a directory whose name its locale cannot spell, and lrzsz sends nothing
    // by its full path if the board's account has a restricted shell.
    return host::Command{.program = *path,
                         .arguments = std::move(arguments),
                         .environment = {"LC_ALL=C.UTF-8", "SHELL=/bin/sh"},
                         .directory = directory};
}

int run(const host::Command& command) {
    host::Child child(command);
    return child ? child.wait() : complain_not_started(command);
}

int complain_not_started(const host::Command& command) {
    dos::take_host_error();
    return complain_about(command.program);
}

}  // namespace tools
