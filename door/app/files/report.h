// Text reports of records: for the sysop as each is added, and for callers to download.
#pragma once

#include <string_view>

#include "dbase/table.h"

namespace door {

enum class ReportMode { download, print_processing };

// Reports one record through a format file, or the built-in layout when its name is empty.
void print_rec(dbase::table_handle table, dbase::record_number record, std::string_view format_name,
               ReportMode mode);

// Closes the current job in the reports with the line that says how its files fared.
void print_process(bool failed);

}  // namespace door
