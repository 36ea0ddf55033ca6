// Reading a door file, and taking fields from its bytes without ever looking past their end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "door/runtime/door_file.h"
#include "platform/dos/file.h"

namespace door {

// The whole file. One that is missing, empty or larger than any door file gives a failure.
door_open_result read_whole(dos::File& file, std::string& bytes);

// As much of the field as there is, up to a NUL.
std::string_view text_at(std::string_view bytes, std::size_t offset, std::size_t width);

// These give 0 for what is not there. Words have their low byte first.
std::uint8_t byte_at(std::string_view bytes, std::size_t offset);
std::uint16_t word_at(std::string_view bytes, std::size_t offset);

// The lowest bit of a character, which is set in "-1", Y and y, and clear in " 0", N and n.
bool flag_at(std::string_view bytes, std::size_t offset);

// The two bytes of a word.
std::string word_bytes(int value);

// From the mm-dd-yy that ends the text; empty when the text is too short.
std::string yymmdd(std::string_view text);

// Sets `caller_ansi` or `ansi_in_ng`. With either, the runtime sends its own sequences.
void note_ansi(bool& flag, bool on);

}  // namespace door
