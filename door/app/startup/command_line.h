// KIVVEX <configuration> [<node> [<table> | <PCBoard users file> <anything>]]
#pragma once

#include <optional>
#include <span>
#include <string>

namespace door {

struct CommandLine {
    std::string config_file_name;
    std::optional<int> node_number;  // none: local operation
    std::optional<std::string> table_name;
    std::optional<std::string> users_file;
};

// Takes the arguments after the program's name. Without any it ends with the usage screen.
CommandLine read_command_line(std::span<char*> arguments);

}  // namespace door
