// The list of a record's attached files, from which DSZ sends them.
#pragma once

#include <string>

#include "dbase/table.h"

namespace door {

// In the current directory.
std::string attach_list_file();

// Lists the files that the record names and that exist, and logs the others. Gives the count.
int make_attach_list(dbase::table_handle table, dbase::record_number record);

}  // namespace door
