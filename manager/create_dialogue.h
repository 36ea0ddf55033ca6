// Creating a table, and its memo file, by question and answer.
#pragma once

namespace manager {

// Creates the table that `table_state` names. Returns only if the sysop wants to work on it now.
void create_table();

}  // namespace manager
