// What the tests of the real host know about the program that they run.
#pragma once

#include <termios.h>

#include "tests/support/program.h"

inline constexpr char probe[] = BUILD_DIR "/tests/host_probe";
inline constexpr int carrier_lost = 7;

// Whether the pseudo-terminal edits lines and echoes, as a shell expects to find it.
inline bool is_cooked(const test::Peer& peer) {
    termios modes = {};
    tcgetattr(peer.descriptor(), &modes);
    return (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO) && (modes.c_iflag & ICRNL);
}
