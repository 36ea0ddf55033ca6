// Starting DOS, and what it knows about its surroundings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/clock.h"
#include "platform/pc/machine.h"

namespace dos {

// The first call of a program: switches the PC on and loads DOS's services into their vectors.
void boot(pc::Role role);

// The presence tests, as values for AX. SHARE is loaded, since the host has locks; there is no
// NetWare shell and no DESQview.
inline constexpr std::uint16_t share_query = 0x1000;       // on `multiplex_vector`
inline constexpr std::uint16_t netware_query = 0x7A00;     // on `multiplex_vector`
inline constexpr std::uint8_t multiplex_installed = 0xFF;  // in AL
inline constexpr std::uint16_t set_date = 0x2B01;   // on `dos_vector`, with the date in CX, DX
inline constexpr std::uint8_t invalid_date = 0xFF;  // in AL

using DateTime = host::CalendarTime;

DateTime now();

std::optional<std::string> environment_variable(std::string_view name);

// The error of the last file or program operation that failed; success leaves it as it was.
int error_number();
std::string error_text(int number);

// Whether that operation failed because the file was missing, there already, or held by others.
bool error_is_not_found();
bool error_is_file_exists();
bool error_is_sharing_violation();

}  // namespace dos
