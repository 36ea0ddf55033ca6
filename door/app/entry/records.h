// Reading and rewriting records on behalf of the dialogue. A `task` is what the error log is told
// when the step fails. A record that is marked deleted counts like any other.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/table.h"

namespace door {

using FieldValues = std::map<dbase::field_number, std::string>;

struct TableLayout {
    std::vector<dbase::field_info> fields;
    dbase::record_number record_count = 0;
};

struct LayoutTasks {
    std::string_view field_info;
    std::string_view record_info;
    std::string_view record_count;
};

TableLayout read_layout(dbase::table_handle table, const LayoutTasks& tasks);

// A record that cannot be read leaves the buffer blank, not holding some other record.
bool read_record(dbase::table_handle table, dbase::record_number record, std::string_view task);

// A field of the buffer without its trailing blanks; empty when it cannot be read.
std::string read_field(dbase::table_handle table, dbase::field_number field, std::string_view task);

// Copies the first `count` fields of one table's buffer to another's. Nothing is reported.
dbase::kit_status copy_fields(dbase::table_handle from, dbase::table_handle to, int count);

// The first record whose owner field passes the test, or 0. It is left in the buffer.
dbase::record_number find_by_owner(dbase::table_handle table, bool (*wanted)(std::string_view));

// Makes several operations one that no other node can come between, and gives their status. The
// lock is gone by then, as a report of a failure pauses.
dbase::kit_status while_locked(dbase::table_handle table,
                               const std::function<dbase::kit_status()>& work);

// A table that can only be read, as one that another program has encrypted, is told of before the
// caller types or sends anything for it: the kit's reason goes to the caller and to the log.
bool refused_as_read_only(dbase::table_handle table, std::string_view task);

// Changes these fields of the record as it is in the file now, so that what another node did to
// the rest while the caller typed stays done.
bool rewrite_fields(dbase::table_handle table, dbase::record_number record,
                    const FieldValues& values, std::string_view task);

}  // namespace door
