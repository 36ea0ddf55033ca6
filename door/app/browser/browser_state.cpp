/*
 * Helpers over the shared `browser_state` that read the table of the current level and give its
 * field values as text fit to print.
 */
#include "door/app/browser/browser_state.h"

#include "door/app/browser/search_levels.h"
#include "door/app/entry/link_table.h"
#include "door/app/entry/records.h"
#include "door/app/startup/error_log.h"

namespace door {

void jump_to_field(dbase::field_number field) {
    browser_state.first_field = field;
    // Field 0 is where paging starts anyway, and `prepare_redraw` clears the page stack for it, so
    // only other fields count as a jump.
    if (field != 0) browser_state.page_jumped = true;
}

bool read_browsed_record(dbase::record_number record) {
    return read_record(browse_handle(), record, "Getting Record during browse_dbf()");
}

std::string stored_value(dbase::field_number field) {
    std::string_view value;
    checked(dbase::dfget(browse_handle(), field, value), "Getting Field during browse_dbf()");
    // Some programs pad with NULs, which would end a row's output early.
    return std::string(dos::before_first(value, '\0'));
}

bool record_deleted() {
    return dbase::drstat(browse_handle()) == dbase::warning_record_deleted;
}

std::string_view label_of(dbase::field_number field) {
    return field_label(field, browser_state.browse_fields[field]);
}

}  // namespace door
