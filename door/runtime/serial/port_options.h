// The port option: PORT:aaaa:n for a UART at a hexadecimal base on IRQ n, PORT:F:n for a FOSSIL
// and PORT:D:n for a DigiBoard.
#pragma once

#include <string_view>

#include "door/runtime/door_file.h"

namespace door {

// Follows the first text that holds an option; without one the COM number decides. A failure
// makes the call local.
door_open_result parse_port_options(std::string_view first, std::string_view second);

}  // namespace door
