// The monitor: paints the cells on the sysop's terminal. Nothing outside this folder includes it.
#pragma once

#include <cstddef>

namespace pc::display {

// The terminal is left alone until there is something to show.
void switch_on();

// Leaves the last picture standing, with the terminal's own colours and its cursor below it.
void switch_off();

bool is_on();
void resize();

// Paints what has changed. It never waits: a terminal that falls behind misses some pictures, and
// does not hold up the caller.
void paint();

// Sends what the terminal takes of the last picture, and gives the number of bytes that are left.
std::size_t flush();
bool stalled();

}  // namespace pc::display
