// The UART's registers and its IRQ, as the driver's foreground and its handler both use them.
#pragma once

#include <cstdint>

#include "door/runtime/serial/serial.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/ports.h"
#include "platform/pc/uart.h"

namespace door {

// The two settings of the interrupt enable register.
inline constexpr std::uint8_t ier_listening =
    pc::uart::ier_received | pc::uart::ier_line_status | pc::uart::ier_modem_status;
inline constexpr std::uint8_t ier_sending =
    pc::uart::ier_received | pc::uart::ier_transmitter_empty | pc::uart::ier_modem_status;

// And those of the modem control register.
inline constexpr std::uint8_t mcr_rts_off = pc::uart::mcr_dtr | pc::uart::mcr_out2;
inline constexpr std::uint8_t mcr_rts_on = mcr_rts_off | pc::uart::mcr_rts;

// RTS drops when this many bytes are unread, and rises again at the lower mark.
inline constexpr int rx_high_water = 768;
inline constexpr int rx_low_water = 512;

inline std::uint8_t uart_in(int uart_register) {
    return pc::port_in(static_cast<std::uint16_t>(serial_state.uart_base + uart_register));
}

inline void uart_out(int uart_register, std::uint8_t value) {
    pc::port_out(static_cast<std::uint16_t>(serial_state.uart_base + uart_register), value);
}

// Interrupt enable, FIFO and modem control as the driver needs them.
void uart_init();

// Raises or drops RTS, as the receive ring asks. DTR is on afterwards.
void update_rts();

// Switch the transmit interrupt on, afresh, and off.
void start_transmitter();
void stop_transmitter();

// Empties the transmit ring.
void tx_flush();

// Puts the interrupt handler on the port's IRQ and unmasks that; and undoes both.
void take_irq();
void release_irq();

}  // namespace door
