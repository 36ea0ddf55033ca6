// The timer tick, 18.2 times a second, and the speaker on timer channel 2.
#pragma once

#include <chrono>
#include <cstdint>

namespace pc::timer {

// 65,536 periods of the 1.193182 MHz timer clock.
inline constexpr std::chrono::nanoseconds tick_period{54'925'401};

inline constexpr std::uint16_t channel_2_port = 0x42;
inline constexpr std::uint16_t command_port = 0x43;
inline constexpr std::uint16_t speaker_port = 0x61;

inline constexpr std::uint8_t channel_2_square_wave = 0xB6;  // the divisor follows, low byte first
inline constexpr std::uint8_t speaker_gate_and_data = 0x03;

}  // namespace pc::timer
