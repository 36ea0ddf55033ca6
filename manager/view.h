// The work screen's page: which part of the table it shows, and in which of the two views.
#pragma once

#include <vector>

#include "dbase/table.h"

namespace manager {

struct ViewState {
    bool browse_mode = true;
    bool show_field_tags = false;
    int screen_lines = 16;

    dbase::record_number current_record = 1;  // the browse view's first row
    dbase::field_number first_field = 0;      // of the record view's page, or the first column

    // The way back through the record view: how many fields each page before this one showed.
    std::vector<int> page_field_counts;
    // `first_field` was not reached by paging, so paging starts again at the first page.
    bool jumped_position = false;

    // What the last page had room for.
    int fields_on_page = 0;
    dbase::field_number last_browse_column = 0;
};

extern ViewState view_state;

// Makes the page begin with that field, and forgets the pages before it.
void start_page_at(dbase::field_number field);

// The same, as a jump.
void jump_to_field(dbase::field_number field);

// Draws the table as it is now.
void draw_page();

// The current record's fields, one below the other. It must be in the kit's buffer.
void draw_record_view();

// A grid of records and fields.
void draw_browse_view();
int browse_rows();

}  // namespace manager
