// Where the PC meets the host: the safe points, and the waits.
#include <algorithm>
#include <utility>

#include "platform/host/signals.h"
#include "platform/host/wait.h"
#include "platform/pc/display.h"
#include "platform/pc/line.h"
#include "platform/pc/machine.h"
#include "platform/pc/timer.h"
#include "platform/pc/wiring.h"

namespace pc {
namespace {

// A search passes a hundred safe points for each record; reading the clock at each would triple it.
constexpr int safe_points_per_clock_read = 256;
constexpr host::Duration drain_patience = std::chrono::seconds(3);

struct Timeout {
    host::Duration time = {};
    host::Duration slack = {};
};

constexpr Timeout at_once = {};

// Waking up is all that an idle door costs. Once nothing has come for a while, it may sleep through
// some ticks and serve them together.
constexpr host::Duration quiet_spell = std::chrono::seconds(2);
constexpr host::Duration longest_doze = 4 * timer::tick_period;

int safe_points_left = 0;
host::Duration last_news = {};
bool ctrl_c_heeded = true;

// Something came at a safe point, perhaps just after the program tested for it and chose to wait.
bool unseen_news = false;

void act_on(host::Signals signals) {
    if (signals.terminated || (signals.interrupted && ctrl_c_heeded)) request_break();
    if (signals.resized) display::resize();
}

// Sleeps no longer than that, and hands the devices what has come. Runs no handler. Tells whether
// a byte, a key or room on the line has come.
bool exchange(Timeout timeout, int descriptor = host::no_descriptor) {
    const host::Events wanted = {.line_input = line::wants_input(),
                                 .line_room = line::stalled(),
                                 .keys = keyboard::wants_input(),
                                 .terminal_room = display::stalled()};
    const host::Events ready = host::wait(wanted, timeout.time, descriptor, timeout.slack);
    const host::Duration now = host::monotonic_time();
    const bool attention = host::attention_wanted();
    const bool sequence_ended = !ready.keys && now >= keyboard::sequence_deadline();

    if (ready.line_input) line::receive();
    if (ready.line_room) line::flush();
    if (ready.keys) keyboard::receive();
    if (sequence_ended) keyboard::end_sequence();
    if (ready.terminal_room) display::flush();
    if (attention) act_on(host::take_signals());
    if (timer::count_ticks(now) || attention) line::refresh_status();
    uart::notice_line();

    const bool news = ready.line_input || ready.line_room || ready.keys || sequence_ended;
    if (news) last_news = now;
    return news;
}

// Kept out of line, so that the safe points, which are everywhere, stay a few instructions.
[[gnu::noinline]] void look_around() {
    safe_points_left = safe_points_per_clock_read;
    const bool tick_due = host::rough_time() >= timer::next_tick();
    if (tick_due) flush_output();
    if (tick_due || host::attention_wanted()) unseen_news |= exchange(at_once);
}

Timeout timeout_for(host::Duration deadline) {
    const host::Duration now = host::monotonic_time();
    const host::Duration latest = std::min(deadline, keyboard::sequence_deadline());
    const host::Duration due = std::min(latest, timer::next_tick());
    if (due <= now || now - last_news < quiet_spell) return {due - now};
    return {due - now, std::min(latest - due, longest_doze)};
}

void wait_until(host::Duration deadline, int descriptor) {
    flush_output();
    const bool served = serve_interrupts();
    const bool may_sleep = !std::exchange(unseen_news, false) && !served;
    exchange(may_sleep ? timeout_for(deadline) : at_once, descriptor);
    serve_interrupts();
}

// `flush` sends what it can, and gives the number of bytes that are left.
void drain(host::Events room, std::size_t (*flush)()) {
    host::Duration deadline = host::monotonic_time() + drain_patience;
    for (std::size_t left = flush(); left > 0 && host::monotonic_time() < deadline;) {
        host::wait(room, deadline - host::monotonic_time());
        const std::size_t before = std::exchange(left, flush());
        if (left < before) deadline = host::monotonic_time() + drain_patience;
    }
}

}  // namespace

void safe_point() {
    if (--safe_points_left < 0 || host::attention_wanted()) look_around();
    serve_interrupts();
}

void timed_safe_point() {
    look_around();
    serve_interrupts();
}

// The caller comes first: his echo does not wait for the sysop's screen.
void flush_output() {
    if (!line::stalled()) line::flush();
    uart::notice_line();
    display::paint();
    flush_plain_output();
}

void wait_for_interrupt() {
    wait_for_interrupt_or(host::no_descriptor);
}

void wait_for_interrupt_or(int descriptor) {
    wait_until(host::Duration::max(), descriptor);
}

void delay(std::chrono::milliseconds time) {
    const host::Duration deadline = host::monotonic_time() + time;
    do {
        wait_until(deadline, host::no_descriptor);
    } while (host::monotonic_time() < deadline);
}

void drain_line() {
    drain({.line_room = true}, line::flush);
    uart::notice_line();
}

void drain_terminal() {
    drain({.terminal_room = true}, display::flush);
}

void heed_ctrl_c(bool heed) {
    act_on(host::take_signals());
    ctrl_c_heeded = heed;
}

}  // namespace pc
