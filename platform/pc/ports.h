// The I/O bus. An address where no device sits reads as 0xFF.
#pragma once

#include <cstdint>

namespace pc {

std::uint8_t port_in(std::uint16_t port);
void port_out(std::uint16_t port, std::uint8_t value);

}  // namespace pc
