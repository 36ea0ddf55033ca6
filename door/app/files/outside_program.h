// Running the programs that transfer, pack, copy and delete for the door.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace door {

// Hands the line and the screen to a program until it ends. Its exit code goes into `last_result`;
// a failure to start it is reported. True for exit code 0.
bool run_outside_program(std::string_view path, const std::vector<std::string>& arguments);

// The same for a line of the command interpreter, but nothing is reported. Each word stays one
// word, whatever it holds.
bool run_command(std::vector<std::string> words);

bool copy_file(std::string_view from, std::string_view to);

}  // namespace door
