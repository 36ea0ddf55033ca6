/*
 * Finds, creates and edits the caller's record in the profile table, and reads default values from
 * the DEFAULT SETTINGS record. find_profile_recs notes the record numbers in profile_state, and
 * the other functions rely on them, with 0 meaning no record. Both a first profile and a later
 * edit load a record into the table's buffer, run walk_fields over it and then write it under the
 * caller's name.
 */
#include "door/app/entry/profile.h"

#include <cstdlib>

#include "door/app/entry/add_command.h"
#include "door/app/entry/addrec.h"
#include "door/app/entry/field_walk.h"
#include "door/app/entry/owner.h"
#include "door/app/screen/screen_files.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/door_state.h"
#include "door/runtime/output.h"

namespace door {
namespace {

constexpr LayoutTasks default_layout_tasks = {
    .field_info = "Getting Field Info. during get_default()",
    .record_info = "Getting Record Info. during get_default()",
    .record_count = "Getting Total Records during get_default()",
};

// Record 0 is a blank one. A search leaves some other caller's record in the buffer.
void load_profile_record(dbase::record_number record) {
    if (record == 0) {
        dbase::drblank(profile_state.profile_table_handle);
    } else {
        read_record(profile_state.profile_table_handle, record,
                    "Getting Record Looking for DEFAULT SETTINGS");
    }
}

// Asks for the profile's fields, and writes the caller's record unless that is abandoned.
bool enter_profile(ProfileMode mode) {
    Walk walk{.table = profile_state.profile_table_handle, .profile_mode = mode};
    const bool completed = walk_fields(walk);
    if (completed) {
        // The owner is put in after the walk, so it replaces whatever the loaded record or an
        // answer left in that field. put_answer writes to the current field, which is why the walk
        // is moved there first.
        walk.current_field = config_record.owner_field - 1;
        put_answer(walk, door_state.caller_whole_name,
                   "Trying to put callers FULL NAME into OWNER FIELD");
        // The record number is passed by reference: an append stores the new record's number in
        // profile_state, and from then on the caller has saved answers. A rewrite uses the number
        // already there.
        write_walked_record(
            walk, profile_state.caller_profile_recno,
            mode == ProfileMode::default_run ? dbase::put_mode::append : dbase::put_mode::rewrite,
            "Putting Record during addrec() for DEFAULT USER PROFILE");
    }
    // The pause comes after an abandoned walk as well.
    press_any_key();
    return completed;
}

void introduce_default_run() {
    ansi_fg(Colour::cyan);
    const bool shown = show_screen_file(config_record.default_screen);
    ansi_bold();
    if (shown) press_any_key();
    show_add_header();
    door_newline();
}

}  // namespace

bool find_profile_recs(ProfileRecord wanted) {
    ProfileState& state = profile_state;
    // Without a usable table nothing is searched, and the flag keeps the value it had.
    if (!state.profile_used || !state.profile_open) return state.caller_profile_found;

    const bool defaults = wanted == ProfileRecord::default_settings;
    dbase::record_number& record =
        defaults ? state.default_settings_recno : state.caller_profile_recno;
    record = find_by_owner(state.profile_table_handle, defaults ? is_default_settings : is_caller);
    // Both searches set this one flag, so it tells of the latest. The search for the caller's own
    // record has to come last if default_profile_due is to judge by it.
    state.caller_profile_found = record != 0;
    return state.caller_profile_found;
}

// It has a handle of its own, since the buffer of the other holds the caller's record.
std::string get_default(dbase::field_number field) {
    // The table is opened and closed again on each call, so this test also spares that work when
    // there is no record to read.
    if (profile_state.default_settings_recno == 0) return {};
    dbase::table_handle default_handle = dbase::table_handle::none;
    if (!checked(dbase::dopen(default_handle, companion_name("S.DBF"), shared_read),
                 "Opening .DBF during get_default()")) {
        return {};
    }
    read_layout(default_handle, default_layout_tasks);
    read_record(default_handle, profile_state.default_settings_recno,
                "Getting DEFAULT SETTINGS Record during get_default()");
    std::string value = read_field(default_handle, field,
                                   "Getting DEFAULT SETTINGS current field during get_default()");
    checked(dbase::dclose(default_handle),
            "Closing DEFAULT USER PROFILE .DBF during get_default()");
    return value;
}

void load_saved_answers() {
    // With no caller record the number is 0 and the buffer is blanked, so that saved_answer cannot
    // give what a search left there.
    if (profile_state.profile_open) load_profile_record(profile_state.caller_profile_recno);
}

// Without the table there is nothing saved, and nothing to report: a TABLE group needs none.
std::string saved_answer(dbase::field_number field, std::string_view task) {
    if (!profile_state.profile_open) return {};
    return read_field(profile_state.profile_table_handle, field, task);
}

// Under the name of the DEFAULT SETTINGS a caller would be writing everybody's defaults.
bool default_profile_due() {
    return !profile_state.caller_profile_found && profile_state.profile_open &&
           !is_default_settings(door_state.caller_whole_name);
}

void run_default_profile() {
    if (!default_profile_due()) return;

    introduce_default_run();
    if (admit_new_record()) {
        // The new record starts as a copy of the defaults, so a field that the walk does not ask
        // for keeps its default value. Without a DEFAULT SETTINGS record it starts blank.
        load_profile_record(profile_state.default_settings_recno);
        if (!enter_profile(ProfileMode::default_run)) std::exit(EXIT_FAILURE);
    }
    // Set also when admit_new_record refused, with the record number still 0: the caller is then
    // not led through this again, and fields are asked as for one without saved answers.
    profile_state.caller_profile_found = true;
    show_add_header();
}

bool edit_own_profile() {
    // The buffer must hold the caller's record before the walk, which offers its fields as the
    // present answers.
    load_saved_answers();
    return enter_profile(ProfileMode::own_edit);
}

}  // namespace door
