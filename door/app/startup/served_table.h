// The table that the door serves, with its memo file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbase/memo.h"
#include "dbase/table.h"

namespace door {

// Every node opens every table shared, with automatic locking.
inline constexpr dbase::open_mode shared_update =
    dbase::open_dbase3 | dbase::open_unbuffered | dbase::open_shared | dbase::open_auto_lock;
inline constexpr dbase::open_mode shared_read = shared_update | dbase::open_read_only;

struct ServedTable {
    dbase::table_handle main_table_handle = dbase::table_handle::none;
    dbase::memo_handle main_memo_handle = dbase::memo_handle::none;
    std::vector<dbase::field_info> main_fields;
};

inline ServedTable served_table;

// DBFNAME up to its first dot, and then the suffix: "L.DBF" gives the link table's name.
std::string companion_name(std::string_view suffix);

// Loads the link records and opens the main table, its memo file and the profile table.
void open_served_table();
void close_served_table();

}  // namespace door
