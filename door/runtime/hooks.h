// The runtime's hooks on the timer, the video BIOS, DOS output and Ctrl-Break.
#pragma once

namespace door {

// Without a status area to protect, video and DOS output are left alone.
void install_hooks();
void remove_hooks();

}  // namespace door
