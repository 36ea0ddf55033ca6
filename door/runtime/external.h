// Handing the machine to another program, and taking it back.
#pragma once

#include <string_view>

namespace door {

// Around a program that may use the line: the port and every hook are given up, then taken again.
// A caller who has hung up meanwhile ends the call.
void before_external();
void after_external();

// Runs a program from PATH while the port stays open. Gives its exit code, or -1.
int run_program(std::string_view name, std::string_view argument);

// The sysop's shell, with a word to the caller before and after.
void dos_shell();

}  // namespace door
