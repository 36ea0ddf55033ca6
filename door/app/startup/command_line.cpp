#include "door/app/startup/command_line.h"

#include "door/app/startup/environment.h"
#include "platform/dos/text.h"

namespace door {

CommandLine read_command_line(std::span<char*> arguments) {
    if (arguments.empty()) show_usage();

    CommandLine line;
    line.config_file_name = dos::to_upper(arguments[0]);

    const std::string_view node = arguments.size() > 1 ? arguments[1] : "";
    if (!node.empty() && !dos::contains_upper(node, "L")) {
        line.node_number = dos::text_to_long(node);
    }

    // Only their number tells what the third one is.
    if (arguments.size() == 3) line.table_name = arguments[2];
    if (arguments.size() == 4) line.users_file = arguments[2];
    return line;
}

}  // namespace door
