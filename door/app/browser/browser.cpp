/*
 * Shows a table to the caller screen by screen and obeys one command after each screen.
 * `browse_dbf` opens the table, pushes it as a level and runs the loop in `browse_open_table`,
 * then closes the table and pops the level. A search can nest a further `browse_dbf` in that loop,
 * and `level_stack.quit_search` is how a nested browse makes the result levels below it end as
 * well. They all share the position in `browser_state`.
 */
#include "door/app/browser/browser.h"

#include <algorithm>
#include <utility>

#include "door/app/browser/browser_state.h"
#include "door/app/browser/command_prompt.h"
#include "door/app/browser/commands.h"
#include "door/app/browser/record_commands.h"
#include "door/app/browser/record_view.h"
#include "door/app/browser/search.h"
#include "door/app/browser/table_view.h"
#include "door/app/entry/owner.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
#include "door/runtime/door_state.h"
#include "door/runtime/output.h"

namespace door {
namespace {

bool count_records() {
    return checked(dbase::dsize(browse_handle(), browser_state.browse_count),
                   "Getting Total Records during browse_dbf()");
}

bool describe_table() {
    int longest_field = 0;
    return checked(dbase::dfinfo(browse_handle(), longest_field, browser_state.browse_fields),
                   "Getting Field Info. during browse_dbf()") &&
           checked(dbase::drinfo(browse_handle(), browser_state.browse_record_info),
                   "Getting Record Info. during browse_dbf()") &&
           count_records();
}

void enter_table() {
    browser_state.browse_record = 1;
    browser_state.page_stack.clear();
    rewind_search();
    if (browser_state.browse_count == 1) browser_state.table_view = false;
    if (browser_state.browse_count == 0) add_first_record();
}

// Goes on from the current record to the first that the caller may see, and reads it.
bool read_viewable_record() {
    // A reference, so the scan moves the shared position itself. When it runs out of records, the
    // position is left one past the count, and whoever goes on must set it back.
    dbase::record_number& record = browser_state.browse_record;
    for (; record <= browser_state.browse_count; ++record) {
        if (!read_browsed_record(record) && door_state.exit_requested) break;
        if (caller_may_view_record(browse_handle())) return true;
    }
    return false;
}

void show_no_more_own_records() {
    clear_screen();
    print_in(Colour::red, Prompt::no_more_own_records);
    door_newline();
    ansi_fg(Colour::green);
}

// False when there is no record to show, which ends the browse.
bool read_current_record() {
    browser_state.browse_record = std::max(browser_state.browse_record, 1);
    if (read_viewable_record()) return true;
    // At the served table, a caller limited to own records is not taken back to record 1; the
    // browse ends here instead.
    if (config_record.view_level == view_own_records && result_levels() == 0) {
        show_no_more_own_records();
        return false;
    }
    // Past the end the browse starts over: from record 9 of 8, the second scan begins at 1.
    browser_state.browse_record = 1;
    if (browser_state.browse_count == 0) {
        error_report("There must be some records in .DBF in order to use BROWSE MODE!");
        return false;
    }
    if (read_viewable_record()) return true;

    // The caller has given away the last own record of this level.
    show_no_more_own_records();
    press_any_key();
    browser_state.browse_record = 1;
    // Ends the result levels below too: their `prepare_redraw` returns false while this is set,
    // until that of the served table clears it and draws from record 1.
    level_stack.quit_search = true;
    return false;
}

// Other nodes may have changed the table since the last screen. False ends the browse.
bool prepare_redraw() {
    if (level_stack.quit_search && result_levels() > 0) return false;
    level_stack.quit_search = false;

    // A position beyond the last field becomes the first field, before which no page can start, so
    // the stack is emptied.
    if (browser_state.first_field >= browser_state.field_count()) browser_state.first_field = 0;
    if (browser_state.first_field == 0) browser_state.page_stack.clear();

    clear_screen();
    dbase::dset_status(dbase::status_ok);
    checked(dbase::drinfo(browse_handle(), browser_state.browse_record_info),
            "Getting Record Info during browse_dbf()");
    count_records();
    return read_current_record();
}

void browse_open_table() {
    enter_table();
    while (prepare_redraw()) {
        if (browser_state.table_view) {
            show_table_view();
        } else {
            show_record_view();
        }
        show_command_prompt();
        if (obey_command() == Next::leave) return;
    }
}

}  // namespace

void browse_served_table() {
    browser_state.first_field = 0;
    browse_dbf({.table_name = config_record.DBFNAME});
}

void browse_dbf(SearchLevel level) {
    ansi_bold();
    if (!checked(dbase::dopen(level.handle, level.table_name, shared_update),
                 "Trying to OPEN .DBF during browse_dbf()")) {
        return;
    }
    // Kept for `dclose`, since `level` is moved from on the next line.
    const dbase::table_handle table = level.handle;
    push_level(std::move(level));
    // A failed description skips the browse, but the table is still closed and the level taken
    // away.
    if (describe_table()) browse_open_table();

    checked(dbase::dclose(table), result_levels() > 0
                                      ? "Closing Search Table .DBFs after [Q]uit Search"
                                      : "Closing .DBF during browse_dbf()");
    // Comes last, because the choice of message above asks `result_levels()` while this level
    // still counts.
    pop_level();
}

}  // namespace door
