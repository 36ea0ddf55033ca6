// The command loop of one served table.
#pragma once

namespace door {

enum class MenuOutcome { leave_door, other_table };

// After `other_table` the served table is closed and the next one's configuration is read.
MenuOutcome main_menu();

}  // namespace door
