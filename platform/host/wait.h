// The one place where the program sleeps.
#pragma once

#include "platform/host/clock.h"

namespace host {

// An end that has gone counts as ready: the read or write that follows finds out.
struct Events {
    bool line_input = false;
    bool line_room = false;
    bool keys = false;
    bool terminal_room = false;
};

inline constexpr int no_descriptor = -1;

// Sleeps until one of the wanted events or a signal comes, `descriptor` can be read, or the time is
// up. Gives the wanted events that have come. It may oversleep by `slack`, to wake less often.
Events wait(Events wanted, Duration timeout, int descriptor = no_descriptor, Duration slack = {});

}  // namespace host
