#include "platform/pc/timer.h"

#include "platform/pc/pic.h"
#include "platform/pc/wiring.h"

namespace pc::timer {
namespace {

struct Timer {
    host::Duration next_tick_time = host::Duration::max();
    std::int64_t owed_ticks = 0;
    bool delivering = false;
    std::uint8_t speaker_bits = 0;
} state;

// Each tick waits for the handler of the one before to return, or a long backlog would nest.
void request_next_tick() {
    if (tick_owed()) pic::raise(pic::timer_irq);
}

void bios_handler(Registers&) {
    pic::end_timer_interrupt();
}

bool speaker_sounds() {
    return (state.speaker_bits & speaker_gate_and_data) == speaker_gate_and_data;
}

}  // namespace

void start() {
    set_int_vector(timer_vector, bios_handler);
    state.next_tick_time = host::monotonic_time() + tick_period;
}

host::Duration next_tick() {
    return state.next_tick_time;
}

bool count_ticks(host::Duration now) {
    if (now < state.next_tick_time) return false;
    const std::int64_t due = (now - state.next_tick_time) / tick_period + 1;
    state.next_tick_time += due * tick_period;
    state.owed_ticks += due;
    request_next_tick();
    return true;
}

bool tick_owed() {
    return state.owed_ticks > 0 && !state.delivering;
}

void deliver_tick(InterruptHandler handler) {
    if (state.owed_ticks > 0) --state.owed_ticks;
    pic::lower(pic::timer_irq);
    state.delivering = true;
    Registers ignored;
    handler(ignored);
    state.delivering = false;
    request_next_tick();
}

std::uint8_t read_speaker_port() {
    return state.speaker_bits;
}

// The terminal's bell has one pitch and one length, so the divisor of channel 2 means nothing.
void write_speaker_port(std::uint8_t value) {
    const bool sounded = speaker_sounds();
    state.speaker_bits = value;
    if (speaker_sounds() && !sounded) video::ring_bell();
}

}  // namespace pc::timer
