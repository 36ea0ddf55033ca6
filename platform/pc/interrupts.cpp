#include "platform/pc/interrupts.h"

#include <array>
#include <utility>

#include "platform/pc/pic.h"
#include "platform/pc/wiring.h"

namespace pc {
namespace {

constexpr std::size_t vector_count = 256;

struct Interrupts {
    std::array<InterruptHandler, vector_count> vectors = {};
    bool interrupts_enabled = true;
    bool settling_ticks = false;
    bool break_pending = false;
    bool break_ever_requested = false;
} state;

void do_nothing(Registers&) {}

std::uint8_t vector_of(int irq) {
    return static_cast<std::uint8_t>(
        irq < pic::irqs_per_controller ? pic::master_first_vector + irq
                                       : pic::slave_first_vector + irq - pic::irqs_per_controller);
}

// A handler starts with interrupts off, and its return puts the flag back.
void run_handler(std::uint8_t vector) {
    const bool were_enabled = std::exchange(state.interrupts_enabled, false);
    if (vector == timer_vector) {
        timer::deliver_tick(get_int_vector(vector));
    } else {
        Registers ignored;
        get_int_vector(vector)(ignored);
    }
    state.interrupts_enabled = were_enabled;
}

// The ticks that are owed fell due under the handler that is about to be replaced. Interrupts may
// be off by now, so nothing else is let in with them.
void settle_ticks() {
    timer::count_ticks(host::monotonic_time());
    state.settling_ticks = true;
    while (timer::tick_owed()) run_handler(timer_vector);
    state.settling_ticks = false;
}

bool break_deliverable() {
    return state.break_pending && get_int_vector(break_vector) != do_nothing;
}

// Kept out of line, so that finding nothing due stays a few instructions.
[[gnu::noinline]] void run_due_handlers() {
    while (pic::requesting()) run_handler(vector_of(pic::acknowledge()));
    if (break_deliverable()) {
        state.break_pending = false;
        run_handler(break_vector);
    }
}

}  // namespace

InterruptHandler get_int_vector(std::uint8_t vector) {
    return state.vectors[vector] ? state.vectors[vector] : do_nothing;
}

void set_int_vector(std::uint8_t vector, InterruptHandler handler) {
    if (vector == timer_vector) settle_ticks();
    state.vectors[vector] = handler;
}

Registers call_interrupt(std::uint8_t vector, Registers registers) {
    safe_point();
    get_int_vector(vector)(registers);
    return registers;
}

void disable_interrupts() {
    state.interrupts_enabled = false;
}

void enable_interrupts() {
    state.interrupts_enabled = true;
    safe_point();
}

InterruptsOff::InterruptsOff() : were_enabled_(std::exchange(state.interrupts_enabled, false)) {}

InterruptsOff::~InterruptsOff() {
    if (were_enabled_) {
        enable_interrupts();
    } else {
        disable_interrupts();
    }
}

bool serve_interrupts() {
    const bool due = state.interrupts_enabled && (pic::requesting() || break_deliverable());
    if (!due || state.settling_ticks) return false;
    run_due_handlers();
    return true;
}

void request_break() {
    state.break_pending = true;
    state.break_ever_requested = true;
}

bool break_requested() {
    return state.break_ever_requested;
}

}  // namespace pc
