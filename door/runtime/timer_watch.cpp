#include "door/runtime/timer_watch.h"

#include <cstdint>

#include "door/runtime/door_state.h"
#include "door/runtime/serial/port_driver.h"
#include "door/runtime/serial/serial.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/ports.h"
#include "platform/pc/timer.h"
#include "platform/pc/uart.h"

namespace door {
namespace {

// The counted second is a little long and the minute a little short: 61.6 real seconds in all.
constexpr int ticks_per_second = 19;
constexpr int seconds_per_minute = 59;

constexpr int ticks_between_carrier_tests = 9;
constexpr int max_carrier_failures = 10;

constexpr int tone_ticks = 4;
constexpr std::uint16_t tone_divisor = 400;  // about 3 kHz

struct TimerState {
    bool timer_busy = false;
    int tick_count = 0;
    int minute_seconds = 0;

    int carrier_countdown = ticks_between_carrier_tests + 1;
    int carrier_failures = 0;

    std::uint8_t inactivity_warn_minutes = 2;
    std::uint8_t inactivity_limit_minutes = 5;
    std::uint8_t inactivity_minutes = 0;
    int inactivity_seconds = 0;

    bool speaker_on = false;
    int speaker_countdown = tone_ticks;
} timer_state;

// Counts one step, and tells whether that completed a round.
bool completes(int& count, int round) {
    count = (count + 1) % round;
    return count == 0;
}

// Ten failed tests end the call, in a row or not: a line that flickers is as good as gone.
void watch_carrier() {
    if (!line_open() || --timer_state.carrier_countdown > 0) return;
    timer_state.carrier_countdown = ticks_between_carrier_tests;

    if (port_driver().timer_carrier_lines() & pc::uart::msr_dcd) return;
    if (++timer_state.carrier_failures < max_carrier_failures) return;
    door_state.carrier_lost = true;
    door_state.exit_reason = exit_carrier_lost;
    request_exit();
}

void count_idle_minute() {
    if (++timer_state.inactivity_minutes < timer_state.inactivity_warn_minutes) return;
    if (timer_state.inactivity_minutes == timer_state.inactivity_limit_minutes) {
        serial_state.output_abandoned = true;
        door_state.exit_reason = exit_keyboard_idle;
        request_exit();
    }
    inactivity_warning();
}

void count_time() {
    if (!completes(timer_state.tick_count, ticks_per_second)) return;
    if (completes(timer_state.minute_seconds, seconds_per_minute)) door_state.minute_tick = true;
    if (completes(timer_state.inactivity_seconds, seconds_per_minute)) count_idle_minute();
}

void start_tone() {
    timer_state.speaker_on = true;
    const std::uint8_t speaker = pc::port_in(pc::timer::speaker_port);
    if (!(speaker & pc::timer::speaker_gate_and_data)) {
        pc::port_out(pc::timer::speaker_port, speaker | pc::timer::speaker_gate_and_data);
        pc::port_out(pc::timer::command_port, pc::timer::channel_2_square_wave);
    }
    pc::port_out(pc::timer::channel_2_port, tone_divisor & 0xFF);
    pc::port_out(pc::timer::channel_2_port, tone_divisor >> 8);
}

void count_down_tone() {
    if (!timer_state.speaker_on || --timer_state.speaker_countdown > 0) return;
    timer_state.speaker_countdown = tone_ticks;
    timer_state.speaker_on = false;
    speaker_off();
}

void set_timer_actions(bool on) {
    const pc::InterruptsOff interrupts_off;
    serial_state.carrier_watch = on;
    timer_state.timer_busy = !on;
}

}  // namespace

void set_inactivity_minutes(int warn_minutes, int limit_minutes) {
    timer_state.inactivity_warn_minutes = static_cast<std::uint8_t>(warn_minutes);
    timer_state.inactivity_limit_minutes = static_cast<std::uint8_t>(limit_minutes);
    reset_inactivity();
}

void reset_inactivity() {
    const pc::InterruptsOff interrupts_off;
    timer_state.inactivity_minutes = 0;
    timer_state.inactivity_seconds = 0;
}

void inactivity_warning() {
    if (door_state.screen_display && !door_state.local_sound_off) start_tone();
    if (!line_open() || serial_state.tx_active) return;
    wait_thr_empty();
    serial_send_direct('\a');
}

void speaker_off() {
    pc::port_out(pc::timer::speaker_port,
                 pc::port_in(pc::timer::speaker_port) & ~pc::timer::speaker_gate_and_data);
}

void watch_tick() {
    if (timer_state.timer_busy) return;
    timer_state.timer_busy = true;
    pc::enable_interrupts();

    if (!door_state.carrier_lost) watch_carrier();
    if (!door_state.carrier_lost) count_time();
    count_down_tone();
    timer_state.timer_busy = false;
}

void set_timer_busy(bool busy) {
    const pc::InterruptsOff interrupts_off;
    timer_state.timer_busy = busy;
}

void timer_actions_pause() {
    set_timer_actions(false);
}

void timer_actions_resume() {
    set_timer_actions(true);
}

}  // namespace door
