// What each kind of port does for the operations of serial.h.
#pragma once

#include <cstdint>
#include <string_view>

namespace door {

struct PortDriver {
    void (*open)(int com_port);  // sets `port_active` when the port can be used
    void (*close)();

    void (*put_byte)(char byte);
    void (*put_text)(std::string_view text);
    void (*send_direct)(char byte);
    int (*tx_count)();
    void (*tx_purge)();

    int (*rx_count)();
    char (*rx_dequeue)();
    void (*rx_purge)();

    void (*set_dtr)(bool on);

    // These give the bits of a UART's modem status register.
    std::uint8_t (*modem_lines)();
    std::uint8_t (*carrier_lines)();
    std::uint8_t (*timer_carrier_lines)();  // from the timer's handler

    // Only the UART's output waits in our own queue.
    bool (*drain)() = [] { return true; };  // false when the line is stuck
    void (*wait_thr_empty)() = [] {};

    // Only a FOSSIL has to be told about Ctrl-K, and asked.
    void (*watch_ctrl_k)(bool on) = [](bool) {};
    void (*poll_ctrl_k)() = [] {};
};

extern const PortDriver uart_driver;
extern const PortDriver fossil_driver;
extern const PortDriver digiboard_driver;

// The one that serves this call.
const PortDriver& port_driver();

// Look for a driver on `door_state.com_port` and, when it answers, let it serve the call.
bool detect_fossil();
bool detect_digiboard();

// For the drivers' output waits: false once the call is ending. Finding no carrier ends it.
bool output_may_wait();

// Whether the carrier, while it counts, is found gone; that ends the call.
bool line_dropped();

}  // namespace door
