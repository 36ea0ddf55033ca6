// From the banner to an open table. Where there will be none, the program ends here.
#pragma once

#include <string_view>

namespace manager {

void show_banner();

// Opens the table that the command line names, or offers to create it.
void start_with_table(std::string_view argument);

// Offers to create a table, and asks for its name.
void start_without_table();

}  // namespace manager
