/*
 * Picks the tool by its name, with any unknown name going to the archivers, and prints complaints.
 */
#include "tools/tool.h"

#include <iostream>

#include "platform/dos/format.h"
#include "platform/dos/system.h"

namespace tools {

int run_tool(std::string_view name, Arguments arguments) {
    if (name == "DSZ.EXE") return run_dsz(arguments);
    if (name == "COMMAND.COM") return run_interpreter(arguments);
    return run_archiver(name, arguments);
}

int complain(std::string_view message) {
    std::cerr << std::string(message) + '\n';
    return exit_failed;
}

// Call it before another DOS call can change the error number.
int complain_about(std::string_view name) {
    return complain(dos::format("%s: %s", name, dos::error_text(dos::error_number())));
}

}  // namespace tools
