// DOS character output. It passes `dos_vector`, where it can be hooked, and then the ANSI console
// driver, which acts out escape sequences and draws through the video BIOS. A utility whose output
// is redirected gets its plain text there instead.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dos/format.h"

namespace dos {

// Functions behind `dos_vector`, by AH.
inline constexpr std::uint8_t output_character = 0x02;  // DL
inline constexpr std::uint8_t write_to_handle = 0x40;   // `text`, CX bytes, to handle BL; gives AX

inline constexpr std::uint8_t standard_output_handle = 1;
inline constexpr std::uint8_t standard_error_handle = 2;

// One character, as it is.
void put_character(char character);

// In text mode: each LF goes out as CR LF.
void write_text(std::string_view text);

void print(std::string_view pattern, const auto&... arguments) {
    write_text(format(pattern, arguments...));
}

}  // namespace dos
