// All that the kit knows about an open table, in one call.
#pragma once

#include <vector>

#include "dbase/table.h"

namespace door {

struct TableDescription {
    std::vector<dbase::field_info> fields;
    int longest_field = 0;
    dbase::record_info record_info;
    dbase::record_number record_count = 0;
    dbase::table_info table_info;
};

// A step that fails is reported, and leaves its members empty.
TableDescription dbf4(dbase::table_handle table);

}  // namespace door
