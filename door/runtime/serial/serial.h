// The caller's serial port, whichever of the three kinds it is: a UART, a FOSSIL or a DigiBoard.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace door {

inline constexpr int rx_ring_size = 1024;
inline constexpr int tx_ring_size = 2048;
inline constexpr int fifo_burst = 15;
inline constexpr int default_cts_wait_units = 5;

// Shared with the interrupt handlers: the foreground changes a ring only with interrupts off.
struct SerialState {
    // The port.
    bool fossil_active = false;
    bool digiboard_active = false;
    bool port_override = false;  // an option gave base and IRQ, so the COM number does not count
    bool port_active = false;
    std::uint16_t uart_base = 0;
    int irq = 0;
    std::uint8_t ier_shadow = 0;
    int tx_burst = 1;  // bytes for each transmit interrupt

    // From the caller.
    std::array<char, rx_ring_size> rx_ring = {};
    int rx_write_pos = 0;
    int rx_read_pos = 0;
    int rx_pending = 0;
    bool rts_hold = false;  // the ring is nearly full
    bool ctrl_k_received = false;
    bool ctrl_k_abort = false;  // a Ctrl-K drops the output

    // To the caller.
    std::array<char, tx_ring_size> tx_ring = {};
    int tx_write_pos = 0;
    int tx_read_pos = 0;
    int tx_pending = 0;
    std::uint16_t tx_overflows = 0;  // bytes that the ring has refused since the last wait
    bool tx_active = false;          // output is moving
    bool xoff_held = false;
    bool tx_restart = false;        // an XOFF has just been released
    bool output_abandoned = false;  // the caller has timed out: nothing waits for the line again
    int cts_wait_units = default_cts_wait_units;  // ticks in one pass of `wait_tx_drain`

    // The modem.
    bool carrier_watch = true;  // a missing carrier counts
    bool cts_low = false;       // also when `wait_tx_drain` has given up
    bool dsr_state = false;
    bool dtr_state = false;
    bool dcd_state = false;
};

inline SerialState serial_state;

enum class ModemStatus { ready = 0, no_cts = 1, no_carrier = 3 };

// Take and give back the port and every interrupt hook; a local call has only the hooks.
void serial_open(int com_port);
void serial_close();

// Whether there is a line to write to.
bool line_open();

// A byte is dropped when there is no room for it; a text waits for room.
void serial_putc(char byte);
void serial_puts(std::string_view text);

// Past the queue, for the timer's bell and for modem commands.
void serial_send_direct(char byte);

int rx_count();     // not 0 when a byte is waiting
char rx_dequeue();  // 0 when none is
void rx_purge();

int tx_free();
int tx_count();
void tx_purge();

void wait_tx_drain();  // sets `cts_low` when it gives up
void wait_thr_empty();

// Also notes the modem's lines in `serial_state`.
ModemStatus modem_status();
bool carrier_present();
void raise_dtr();
void lower_dtr();

// Drops the queued output first.
void modem_command(std::string_view command);

// Keeps the next caller from ringing in before the board is back.
void modem_offhook();

// Between these two a Ctrl-K from the caller stops the output at once.
void ctrl_k_abort_on();
void ctrl_k_abort_off();
bool ctrl_k_pending();

}  // namespace door
