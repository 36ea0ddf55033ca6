// The beginning and the end of the call.
#pragma once

#include <string>
#include <string_view>

#include "door/runtime/door_file.h"
#include "door/runtime/door_state.h"

namespace door {

// Reads the door file, whose kind its path tells, takes the port and draws the status area. The
// path is left in upper case. `users_path` counts only with `pcb_users_used`; without that, a port
// option may stand in its place.
//
// A line without carrier is no failure: that call ends at its first wait for a key.
door_open_result door_open(std::string& door_path, std::string_view users_path,
                           std::string_view port_option = {});

// The same without a door file.
door_open_result door_open(const preset_door_block& block, std::string_view users_path,
                           std::string_view port_option = {});

// Writes PCBOARD.SYS back, shows the exit text and gives up the port. Once, after `door_ok`.
void door_close();

void print_exit_text(ExitReason reason);

}  // namespace door
