// The door's main loop.
#pragma once

namespace door {

// Serves one table after another, for as long as the caller goes back to a menu of configurations.
void run_table_loop();

}  // namespace door
