// What the sample board's sources have in common.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace board {

// Says what is wrong and ends the build.
[[noreturn]] void give_up(std::string_view file, std::string_view complaint);

std::string read_source(std::string_view path);

// With CR LF line ends, as DOS has them.
void write_text_file(std::string_view path, std::string_view text);

// The pieces between separators, without the blanks around them.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace board
