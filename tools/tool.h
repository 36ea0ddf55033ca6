// The programs that the door starts. One file holds them all and goes by the name it is called by.
// Each takes DOS names and gives an exit code.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tools {

using Arguments = std::span<const std::string>;

inline constexpr int exit_done = 0;
inline constexpr int exit_failed = 1;

// By the program's name, such as DSZ.EXE.
int run_tool(std::string_view name, Arguments arguments);

// port N sz|sb|sx [-k] FILE|@LIST,  port N rz|rb [-k] DIRECTORY  or  port N rx [-k] FILE
int run_dsz(Arguments arguments);

// [-a|a] ARCHIVE FILES
int run_archiver(std::string_view name, Arguments arguments);

// /C COPY FROM TO >NUL,  /C ECHO Y | DEL PATTERN >NUL  or  /C PKZIP ARCHIVE FILE
int run_interpreter(Arguments arguments);

// A line for the local screen. Both give `exit_failed`; the second adds the DOS error's text.
int complain(std::string_view message);
int complain_about(std::string_view name);

}  // namespace tools
