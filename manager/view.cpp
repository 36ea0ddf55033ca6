/*
 * Holds the page's position and draws the page in one of two views.
 */
#include "manager/view.h"

#include "manager/table.h"
#include "platform/dos/console.h"

namespace manager {

ViewState view_state;

void start_page_at(dbase::field_number field) {
    view_state.first_field = field;
    view_state.page_field_counts.clear();
}

void jump_to_field(dbase::field_number field) {
    start_page_at(field);
    view_state.jumped_position = true;
}

void draw_page() {
    dos::console::clear();
    // The record is read first because the record view draws from the kit's buffer; the count is
    // renewed before either view draws.
    read_record(view_state.current_record);
    refresh_record_count();
    if (view_state.browse_mode) {
        draw_browse_view();
    } else {
        draw_record_view();
    }
}

}  // namespace manager
