// How the parts of the PC reach each other. Nothing outside this folder includes it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/clock.h"
#include "platform/host/wait.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/video.h"

namespace pc {

// Runs the handlers that are due, if interrupts are enabled; tells whether there were any.
bool serve_interrupts();
void request_break();

// Lets interrupts happen. It asks the host for news only now and then, so it costs next to nothing.
void safe_point();

// As `safe_point`, and reads the clock for certain.
void timed_safe_point();

// Wait for pending output to leave, but give up on a far end that takes nothing for some seconds.
void drain_line();
void drain_terminal();

void flush_plain_output();

// While another program has the terminal, Ctrl-C is meant for that program.
void heed_ctrl_c(bool heed);

}  // namespace pc

namespace pc::pic {

std::uint8_t read_port(std::uint16_t port);
void write_port(std::uint16_t port, std::uint8_t value);

// A device's interrupt line. The controller acts on the rising edge.
void raise(int irq);
void lower(int irq);

// Whether an IRQ is raised, unmasked and not held back by one in service.
bool requesting();

// Puts the most urgent such IRQ in service, and gives it.
int acknowledge();
void end_timer_interrupt();

}  // namespace pc::pic

namespace pc::timer {

void start();
host::Duration next_tick();

// Adds the ticks that have fallen due to those owed; tells whether there were any.
bool count_ticks(host::Duration now);
bool tick_owed();
void deliver_tick(InterruptHandler handler);

std::uint8_t read_speaker_port();
void write_speaker_port(std::uint8_t value);

}  // namespace pc::timer

namespace pc::uart {

// The register that a port addresses, if it is one of the UART's.
std::optional<int> register_at(std::uint16_t port);
std::uint8_t read_register(int offset);
void write_register(int offset, std::uint8_t value);

// Bytes have come, or the modem lines may have changed.
void notice_line();

// CTS, DSR and DCD as the modem status register holds them.
std::uint8_t modem_status_bits();

}  // namespace pc::uart

namespace pc::video {

void bios(Registers& registers);

// What the display has to catch up with.
struct Changes {
    bool picture = false;
    bool bell = false;
};

Changes take_changes();
CursorShape cursor_shape();
int bottom_rows_in_view();

}  // namespace pc::video

namespace pc::keyboard {

enum class Source { none, terminal, redirected };

void attach(Source source);
void bios(Registers& registers);

// While it is suspended, what is typed stays on the host.
void suspend(bool suspended);
bool wants_input();
void receive();

// A key's sequence that is still incomplete at that time is taken for what it is so far.
host::Duration sequence_deadline();
void end_sequence();

}  // namespace pc::keyboard
