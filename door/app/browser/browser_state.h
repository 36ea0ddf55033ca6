// Where the caller is in the browser. The browses of all search levels share this one position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbase/table.h"

namespace door {

struct BrowserState {
    // Result tables have the served table's fields, so these hold for every level.
    std::vector<dbase::field_info> browse_fields;
    dbase::record_info browse_record_info;

    dbase::record_number browse_count = 0;
    dbase::record_number browse_record = 1;
    dbase::field_number first_field = 0;  // of the page, or the first column

    // The caller's choices, which last for the whole call.
    bool table_view = true;
    bool show_field_types = false;

    std::vector<dbase::field_number> page_stack;  // where the pages before this one start
    bool page_jumped = false;                     // this page was not reached by paging

    // What the last screen had room for.
    dbase::field_number next_page_field = 0;
    dbase::field_number last_shown_column = 0;

    int field_count() const { return browse_record_info.field_count; }
};

inline BrowserState browser_state;

// Makes a field the first one shown, wherever the pages would start.
void jump_to_field(dbase::field_number field);

// Reads a record of the table shown. One that cannot be read is reported, and shows as blank.
bool read_browsed_record(dbase::record_number record);

// Of the record that was read last.
std::string stored_value(dbase::field_number field);
bool record_deleted();

std::string_view label_of(dbase::field_number field);

}  // namespace door
