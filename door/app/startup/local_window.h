// The part of the sysop's screen that mirrors the call.
#pragma once

#include "platform/dos/console.h"

namespace door {

inline void use_window_above_status_area() {
    constexpr int status_rows = 2;
    dos::console::set_window(1, 1, pc::video::columns, pc::video::rows - status_rows);
}

inline void use_whole_screen() {
    dos::console::set_window(1, 1, pc::video::columns, pc::video::rows);
}

}  // namespace door
