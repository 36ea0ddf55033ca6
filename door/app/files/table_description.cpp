/*
 * Collects what four calls to the kit tell about an open table into one value. Each call is
 * checked by itself, so one failure does not keep the others from being made.
 */
#include "door/app/files/table_description.h"

#include "door/app/startup/error_log.h"

namespace door {

TableDescription dbf4(dbase::table_handle table) {
    TableDescription described;
    checked(dbase::dfinfo(table, described.longest_field, described.fields),
            "Getting Field Info. during dbf4()");
    checked(dbase::drinfo(table, described.record_info), "Getting Record Info. during dbf4()");
    checked(dbase::dsize(table, described.record_count), "Getting Record Size during dbf4()");
    checked(dbase::dinfo(table, described.table_info), "Getting .DBF Info. during dbf4()");
    return described;
}

}  // namespace door
