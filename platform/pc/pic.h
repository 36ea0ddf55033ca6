// The two 8259 interrupt controllers, the slave cascaded on the master's IRQ 2.
#pragma once

#include <cstdint>

namespace pc::pic {

inline constexpr std::uint16_t master_command_port = 0x20;
inline constexpr std::uint16_t master_mask_port = 0x21;
inline constexpr std::uint16_t slave_command_port = 0xA0;
inline constexpr std::uint16_t slave_mask_port = 0xA1;

inline constexpr int irqs_per_controller = 8;
inline constexpr int irq_count = 16;
inline constexpr int timer_irq = 0;
inline constexpr int cascade_irq = 2;

inline constexpr std::uint8_t master_first_vector = 0x08;
inline constexpr std::uint8_t slave_first_vector = 0x70;

// The end-of-interrupt command; add the IRQ's number within its controller.
inline constexpr std::uint8_t specific_eoi = 0x60;

}  // namespace pc::pic
