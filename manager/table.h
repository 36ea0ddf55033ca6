// The one table that a run of the manager works on, and its memo file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbase/memo.h"
#include "dbase/table.h"

namespace manager {

struct TableState {
    std::string table_name;
    dbase::table_handle table_handle = dbase::table_handle::none;
    dbase::memo_handle memo_handle = dbase::memo_handle::none;
    dbase::table_info table_info;
    dbase::record_info record_info;
    std::vector<dbase::field_info> field_table;
    dbase::record_number table_record_count = 0;  // as of the last page; callers go on adding
};

extern TableState table_state;

// The table's name up to the first dot of its file name, with .DBT.
std::string memo_name();

// Opens the table so that the door can serve it at the same time.
dbase::kit_status open_table();

// Fills `table_info`, `record_info` and `field_table`; a failure is reported.
void describe_table();

void refresh_record_count();

int field_count();
const dbase::field_info& field_at(dbase::field_number field);

// Reads a record into the kit's buffer; a failure is reported.
bool read_record(dbase::record_number record);

// A field of the record in the buffer, as it is stored. Empty when the kit refuses.
std::string read_field(dbase::field_number field);

bool record_is_deleted();

dbase::kit_status read_memo(dbase::block_number block, std::string& text);

// A stored date as mm/dd/yy. One that is no date gives the kit's message instead.
struct ShownDate {
    std::string text;
    bool valid = false;
};

ShownDate shown_date(std::string_view stored);

}  // namespace manager
