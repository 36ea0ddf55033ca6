// What the door finds around itself.
#pragma once

namespace door {

bool share_installed();
bool netware_installed();
bool desqview_present();

// Makes the three tests and sets the local screen up. Without a way to share files with other
// nodes it ends the program.
void check_environment();

// Puts the findings on the start-up list.
void list_environment();

// Explains the command line and ends the program.
[[noreturn]] void show_usage();

}  // namespace door
