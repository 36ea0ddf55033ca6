// The FOSSIL and DigiBoard drivers behind `serial_vector`: the function in AH, the port in DX.
// Their function numbers overlap, so the driver whose detection call comes first serves the run.
#pragma once

#include <cstdint>

namespace pc::fossil {

// Whole values for AX. Adding `deinitialise_step` to the one that was answered undoes it.
inline constexpr std::uint16_t initialise = 0x1C00;
inline constexpr std::uint16_t initialise_old = 0x0400;
inline constexpr std::uint16_t deinitialise_step = 0x0100;
inline constexpr std::uint16_t signature = 0x1954;

inline constexpr std::uint8_t send = 0x01;     // AL; waits for room, but not beyond the next tick
inline constexpr std::uint8_t receive = 0x02;  // gives AL
inline constexpr std::uint8_t status = 0x03;   // gives the line status in AH, the modem's in AL
inline constexpr std::uint8_t set_dtr = 0x06;  // AL 1 raises, 0 lowers
inline constexpr std::uint8_t drain_output = 0x08;
inline constexpr std::uint8_t purge_input = 0x0A;
inline constexpr std::uint8_t peek = 0x0C;  // gives the next byte in AX, or `nothing_waiting`
inline constexpr std::uint8_t ctrl_k_check = 0x10;  // AL flags; AX 1 when Ctrl-C or Ctrl-K came

inline constexpr std::uint16_t nothing_waiting = 0xFFFF;
inline constexpr std::uint8_t watch_ctrl_k = 0x01;
inline constexpr std::uint8_t stop_transmitter = 0x02;

}  // namespace pc::fossil

namespace pc::digiboard {

// Whole values for AX.
inline constexpr std::uint16_t identify = 0x06FF;  // gives the driver's name in `text`
inline constexpr std::uint16_t open_port = 0x2001;
inline constexpr std::uint16_t timer_modem_status = 0x0500;  // gives AL

inline constexpr std::uint8_t send = 0x01;     // AL; waits for room, but not beyond the next tick
inline constexpr std::uint8_t receive = 0x02;  // gives AL
inline constexpr std::uint8_t status = 0x03;   // gives the line status in AH, the modem's in AL
inline constexpr std::uint8_t clear_buffers = 0x09;
inline constexpr std::uint8_t input_count = 0x0A;  // gives AX
inline constexpr std::uint8_t lower_dtr = 0x0B;
inline constexpr std::uint8_t modem_status = 0x0C;  // gives AL
inline constexpr std::uint8_t purge_input = 0x10;
inline constexpr std::uint8_t purge_output = 0x11;
inline constexpr std::uint8_t output_room = 0x12;  // gives AX
inline constexpr std::uint8_t raise_dtr = 0x13;

inline constexpr std::uint8_t status_dtr = 0x01;  // in AL

}  // namespace pc::digiboard

namespace pc {

// Bits of AH after `send` and `status`, for both drivers.
inline constexpr std::uint8_t driver_has_room = 0x20;
inline constexpr std::uint8_t driver_timed_out = 0x80;  // the byte was not taken

// The PC comes with both drivers loaded.
struct PortDrivers {
    bool fossil = true;
    bool fossil_is_old = false;  // it answers `initialise_old` only
    bool digiboard = true;
};

// Puts these on `serial_vector`, in place of what is there.
void load_port_drivers(PortDrivers drivers);

}  // namespace pc
