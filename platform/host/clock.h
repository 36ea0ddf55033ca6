// The host's two clocks.
#pragma once

#include <chrono>

namespace host {

using Duration = std::chrono::nanoseconds;

struct CalendarTime {
    int year = 0;   // all four digits
    int month = 0;  // from 1
    int day = 0;    // from 1
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Time since some fixed moment; it never jumps.
Duration monotonic_time();

// The same, up to some milliseconds behind, for a fifth of the cost.
Duration rough_time();

// The date and time on the sysop's wall. Cheap enough to ask at every key poll.
CalendarTime local_time();

}  // namespace host
