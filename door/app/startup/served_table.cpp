/*
 * Opens and closes the files behind one configuration. The main table is indispensable and a
 * failure to open it ends the program, while the memo file and the profile table may fail with a
 * report and the door goes on. The memo and profile names are built from DBFNAME, so the
 * configuration must be read first. `close_served_table` must run before the next
 * `open_served_table`, which forgets the old handles.
 */
#include "door/app/startup/served_table.h"

#include "door/app/entry/link_table.h"
#include "door/app/entry/profile.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/settings_table.h"
#include "door/app/startup/startup_list.h"
#include "platform/dos/path.h"

namespace door {
namespace {

void open_main_table() {
    served_table.main_table_handle =
        open_or_exit(config_record.DBFNAME, shared_update, "Opening the Main .DBF");
    list_line(Prompt::main_opened);
    served_table.main_fields = list_layout(served_table.main_table_handle,
                                           {Prompt::main_fields_read, "Field info on Main .DBF"},
                                           {Prompt::main_layout_read, "Record info on Main .DBF"});
}

// The door goes on without one that does not open.
void open_memo_file() {
    dbase::table_info main_table_info;
    dbase::dinfo(served_table.main_table_handle, main_table_info);
    // Without memo fields no file is looked for, and the handle stays `none`.
    if (!main_table_info.has_memo) return;

    const std::string memo_file_name = companion_name(".DBT");
    last_result = dbase::topen(served_table.main_memo_handle, memo_file_name,
                               dbase::open_dbase3 | dbase::open_shared | dbase::open_auto_lock);
    // A warning is reported here too, whereas `checked` would let it pass.
    if (last_result != dbase::status_ok) return error_report("Trying to OPEN Memo .DBF");
    list_line(" %s%Fs", memo_file_name, prompt(Prompt::memo_file_opened));
}

// Even a warning counts as a failure here: the lost records could be somebody's saved answers.
void open_profile_table() {
    const std::string profile_table_name = companion_name("S.DBF");
    last_result =
        dbase::dopen(profile_state.profile_table_handle, profile_table_name, shared_update);
    profile_state.profile_open = last_result == dbase::status_ok;
    if (!profile_state.profile_open) {
        error_report("Trying to OPEN the DEFAULT USER PROFILE .DBF");
        list_line(" %s%Fs", profile_table_name, prompt(Prompt::profile_not_opened));
        return;
    }
    list_line(Prompt::profile_opened);

    // The search leaves its result in `default_settings_recno`, where 0 means that there is no
    // such record.
    find_profile_recs(ProfileRecord::default_settings);
    if (profile_state.default_settings_recno != 0) list_line(Prompt::default_settings_found);
}

}  // namespace

// SALES.DBF gives SALES.DBT for the suffix ".DBT" and SALESS.DBF for "S.DBF".
std::string companion_name(std::string_view suffix) {
    return dos::without_extensions(config_record.DBFNAME).append(suffix);
}

void open_served_table() {
    served_table = {};
    load_link_table();
    open_main_table();
    open_memo_file();

    // `links_use_profile` depends on the link records, so they are loaded first. The assignment
    // also puts the other members back to their defaults, and nothing of the former table's
    // profile is carried over.
    profile_state = {.profile_used = links_use_profile()};
    if (profile_state.profile_used) open_profile_table();
}

// Any of them may not be open; its failure must not keep the next from closing.
void close_served_table() {
    for (const auto table : {served_table.main_table_handle, profile_state.profile_table_handle}) {
        dbase::dclose(table);
        dbase::dset_status(dbase::status_ok);
    }
    for (const auto memos : {served_table.main_memo_handle, profile_state.profile_memo_handle}) {
        dbase::tclose(memos);
        dbase::dset_status(dbase::status_ok);
    }
}

}  // namespace door
