// Signals. Their handler only takes a note, which the program reads when it suits it.
#pragma once

namespace host {

struct Signals {
    bool interrupted = false;  // Ctrl-C at the terminal
    bool terminated = false;   // asked to end, or the terminal has hung up
    bool resized = false;
};

void catch_signals();

// Whether the host has news that should not wait for the next tick. It costs one load.
bool attention_wanted();

// The signals that came since the last call.
Signals take_signals();

}  // namespace host
