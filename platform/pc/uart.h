// The UART. It knows registers; what carries its bytes is the caller's line.
#pragma once

#include <cstdint>

namespace pc::uart {

// Registers, as offsets from the base address.
inline constexpr int data = 0;
inline constexpr int ier = 1;
inline constexpr int iir = 2;  // when read
inline constexpr int fcr = 2;  // when written
inline constexpr int lcr = 3;
inline constexpr int mcr = 4;
inline constexpr int lsr = 5;
inline constexpr int msr = 6;

inline constexpr std::uint8_t ier_received = 0x01;
inline constexpr std::uint8_t ier_transmitter_empty = 0x02;
inline constexpr std::uint8_t ier_line_status = 0x04;
inline constexpr std::uint8_t ier_modem_status = 0x08;

inline constexpr std::uint8_t iir_nothing_pending = 0x01;
inline constexpr std::uint8_t iir_cause_mask = 0x06;
inline constexpr std::uint8_t iir_modem_status = 0x00;
inline constexpr std::uint8_t iir_transmitter_empty = 0x02;
inline constexpr std::uint8_t iir_received = 0x04;
inline constexpr std::uint8_t iir_line_status = 0x06;
inline constexpr std::uint8_t iir_fifo_timeout = 0x08;  // with `iir_received`
inline constexpr std::uint8_t iir_fifo_working = 0x80;

inline constexpr std::uint8_t fcr_enable = 0x01;
inline constexpr std::uint8_t fcr_trigger_at_14 = 0xC0;

inline constexpr std::uint8_t mcr_dtr = 0x01;
inline constexpr std::uint8_t mcr_rts = 0x02;
inline constexpr std::uint8_t mcr_out2 = 0x08;  // lets the interrupt through to the controller

inline constexpr std::uint8_t lsr_data_ready = 0x01;
inline constexpr std::uint8_t lsr_errors = 0x1E;
inline constexpr std::uint8_t lsr_transmitter_empty = 0x20;

inline constexpr std::uint8_t msr_cts = 0x10;
inline constexpr std::uint8_t msr_dsr = 0x20;
inline constexpr std::uint8_t msr_dcd = 0x80;

enum class Chip {
    with_fifo,     // a 16550A, which the PC comes with
    without_fifo,  // an 8250 or 16450
};

void fit(Chip chip);

// Sets the card's jumpers. One process serves one caller, so the one UART sits at whichever base
// address and IRQ the door is told to use, and answers nowhere else.
void connect(std::uint16_t base, int irq);

}  // namespace pc::uart
