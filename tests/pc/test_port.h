// The smallest drivers that carry bytes over each kind of port.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/pc/interrupts.h"
#include "platform/pc/pic.h"
#include "platform/pc/port_drivers.h"
#include "platform/pc/ports.h"
#include "platform/pc/uart.h"

namespace test_port {

using namespace pc;

// The usual address of COM1, which goes with IRQ 4 and vector 0x0C below.
inline constexpr std::uint16_t base = 0x3F8;

inline std::uint8_t read(int offset) {
    return port_in(static_cast<std::uint16_t>(base + offset));
}

inline void write(int offset, unsigned value) {
    port_out(static_cast<std::uint16_t>(base + offset), static_cast<std::uint8_t>(value));
}

// Takes the whole of AX for services whose number fills both halves, or whose AL may stay zero.
inline Registers driver_call(unsigned ax) {
    Registers registers;
    registers.set_ax(ax);
    return call_interrupt(serial_vector, registers);
}

// The cast keeps the low eight bits, so a negative char from send still passes its byte unchanged.
inline Registers driver_call(std::uint8_t function, int al) {
    return call_interrupt(serial_vector, {.ah = function, .al = static_cast<std::uint8_t>(al)});
}

// As it stands this is right for IRQ 4; tests spoil one thing at a time.
struct UartSetup {
    std::uint16_t card_base = base;
    int card_irq = 4;
    std::uint8_t vector = 0x0C;
    // 0xEE has bits 0 and 4 clear, which lets through the timer and IRQ 4.
    std::uint8_t master_mask = 0xEE;
    std::uint8_t slave_mask = 0xFF;
    // 0x60 plus the level ends that one interrupt, here level 4. The zero sent to the slave ends
    // none.
    std::uint8_t master_eoi = 0x64;
    std::uint8_t slave_eoi = 0;
    // OUT2 connects the chip's interrupt to the controller, and RTS tells the other side that it
    // may send.
    std::uint8_t modem_control = uart::mcr_dtr | uart::mcr_rts | uart::mcr_out2;
};

enum class Kind { uart, fossil, digiboard };

inline Kind kind = Kind::uart;
inline UartSetup setup;
inline std::string arrived;
inline int modem_interrupts = 0;

// Runs until no cause is pending, because the controller reacts to a rising edge: a cause left
// over would hold the line up and no further interrupt would come. Reading the data or the modem
// status is what clears the cause, and the interrupt is ended after that.
inline void serve_uart(Registers&) {
    for (std::uint8_t cause; !((cause = read(uart::iir)) & uart::iir_nothing_pending);) {
        if ((cause & uart::iir_cause_mask) == uart::iir_received) {
            arrived += static_cast<char>(read(uart::data));
        } else {
            read(uart::msr);
            ++modem_interrupts;
        }
    }
    port_out(pic::master_command_port, setup.master_eoi);
    port_out(pic::slave_command_port, setup.slave_eoi);
}

inline void open_uart(const UartSetup& chosen = {}) {
    // Stored before the vector is set, since serve_uart takes its end-of-interrupt commands from
    // here.
    setup = chosen;
    uart::connect(setup.card_base, setup.card_irq);
    set_int_vector(setup.vector, serve_uart);
    read(uart::data);
    // Clears the change bits, so that an earlier change of the modem lines is not reported as a
    // new one.
    read(uart::msr);
    write(uart::fcr, uart::fcr_enable | uart::fcr_trigger_at_14);
    write(uart::ier, uart::ier_received | uart::ier_modem_status);
    write(uart::mcr, setup.modem_control);
    // The controllers are unmasked last, when the handler and the chip are ready for an interrupt.
    port_out(pic::slave_mask_port, setup.slave_mask);
    port_out(pic::master_mask_port, setup.master_mask);
}

inline void open(Kind chosen) {
    // modem_line, driver_has_input and send choose their way by this, so it has to match the port
    // opened last.
    kind = chosen;
    if (kind == Kind::uart) open_uart();
    if (kind == Kind::fossil) driver_call(fossil::initialise);
    if (kind == Kind::digiboard) {
        driver_call(digiboard::identify);
        driver_call(digiboard::open_port);
        driver_call(digiboard::clear_buffers, 0);
    }
}

// Relies on the drivers' status call giving the modem lines in AL at the same bit positions as the
// chip's own register, so one mask fits every kind.
inline bool modem_line(std::uint8_t bit) {
    return (kind == Kind::uart ? read(uart::msr) : driver_call(fossil::status, 0).al) & bit;
}

inline bool driver_has_input() {
    // The DigiBoard counts its input and the FOSSIL is asked to peek. For a bare UART the answer
    // is false, as serve_uart has already put the bytes into arrived.
    if (kind == Kind::digiboard) return driver_call(digiboard::input_count, 0).ax() != 0;
    return kind == Kind::fossil && driver_call(fossil::peek, 0).ax() != fossil::nothing_waiting;
}

// What has come since the last call.
inline std::string receive() {
    while (driver_has_input()) arrived += static_cast<char>(driver_call(fossil::receive, 0).al);
    // Hands over the text and leaves arrived empty for the next call.
    return std::exchange(arrived, {});
}

inline void send(std::string_view bytes) {
    // Waits for clear-to-send before each byte, letting time pass by waiting for interrupts. It
    // does not return while the line stays down.
    for (const char byte : bytes) {
        while (!modem_line(uart::msr_cts)) wait_for_interrupt();
        if (kind == Kind::uart) {
            write(uart::data, static_cast<unsigned char>(byte));
        } else {
            driver_call(fossil::send, byte);
        }
    }
}

}  // namespace test_port
