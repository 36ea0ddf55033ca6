// The watch on the timer tick: the carrier, the minutes and the caller's inactivity.
#pragma once

namespace door {

// The warning sounds at every idle minute from the first number on; the call ends at the second.
// Only the low byte of each counts. The count starts again.
void set_inactivity_minutes(int warn_minutes, int limit_minutes);

void reset_inactivity();

// A tone for the sysop and a bell for the caller.
void inactivity_warning();
void speaker_off();

// The work of one tick.
void watch_tick();

// While the watch is busy, ticks pass it by.
void set_timer_busy(bool busy);

// The same, and meanwhile a missing carrier does not count in the output waits either.
void timer_actions_pause();
void timer_actions_resume();

}  // namespace door
