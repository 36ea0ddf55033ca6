// Harmless names for files that come from outside.
#pragma once

#include <string>
#include <string_view>

namespace tools {

// What follows the last separator or drive colon of a name from any system.
std::string_view last_piece(std::string_view path);

// Upper case, of modest length, and nothing but letters, digits and - _ . ~ with a letter, a digit
// or _ first: no program takes it for a path, an option, a list or a pattern.
std::string plain_name(std::string_view sent_name);

// NAME.EXT as NAME~2.EXT.
std::string numbered_name(std::string_view name, int number);

// The file's name inside an archive: its own, if an archiver can take that. Otherwise a plain one
// with a checksum of the real name, so that two files do not end up as one member.
std::string member_name(std::string_view file_name, std::size_t max_length);

}  // namespace tools
