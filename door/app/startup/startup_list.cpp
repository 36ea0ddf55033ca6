/*
 * Prints the sysop's start-up list, and reads a table's layout in two steps that are each listed
 * or reported.
 */
#include "door/app/startup/startup_list.h"

#include "door/app/startup/error_log.h"

namespace door {

void list_line(Prompt which) {
    list_line("%s", prompt(which));
}

std::vector<dbase::field_info> list_layout(dbase::table_handle table, ListedStep fields_step,
                                           ListedStep record_step) {
    std::vector<dbase::field_info> fields;
    int longest_field = 0;
    dbase::record_info record;
    if (checked(dbase::dfinfo(table, longest_field, fields), fields_step.task)) {
        list_line(fields_step.done);
    }
    // This step runs even if the first one failed. Its layout is read only as a test, and the
    // fields alone are returned.
    if (checked(dbase::drinfo(table, record), record_step.task)) list_line(record_step.done);
    return fields;
}

}  // namespace door
