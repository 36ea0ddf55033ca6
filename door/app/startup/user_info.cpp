/*
 * Prints the caller's data from `door_state`, line by line, then either offers to edit the saved
 * profile or waits for a key. The flags that name the door file's kind, set while it was read,
 * decide which lines appear. The offer depends on the caller's own profile record, which is
 * searched for only if none is known yet.
 */
#include "door/app/startup/user_info.h"

#include "door/app/entry/profile.h"
#include "door/app/entry/records.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/runtime/door_state.h"
#include "door/runtime/output.h"

namespace door {
namespace {

// What the board wrote, a line feed in a name say, must not move the cursor.
void show_item(Prompt label, std::string_view value) {
    bbs_printf("%s %s\r\n", prompt(label), shown_as_text(value));
}

// Each door file shows only what it can know.
void show_caller_data() {
    const UserRecord& user = door_state.user_record;
    const bool pcboard = door_state.doorfile_pcboard;
    const bool dorinfo = door_state.doorfile_dorinfo;
    // The two conditions nest: DOOR.SYS sets neither `pcboard` nor `dorinfo`, so both are true;
    // CALLINFO.BBS keeps `detailed` but loses the home phone and the last call.
    const bool detailed = !pcboard && !dorinfo;
    const bool complete = detailed && !door_state.doorfile_callinfo;

    show_item(Prompt::info_name, door_state.caller_name);
    if (detailed) {
        bbs_printf("%Fs ", prompt(Prompt::info_phone));
        if (complete) bbs_printf("%s%s", prompt(Prompt::info_home_phone), user.home_phone);
        bbs_printf("%s%s\r\n", prompt(Prompt::info_data_phone), user.data_phone);
    }
    if (!pcboard) {
        show_item(Prompt::info_city, user.city);
        show_item(Prompt::info_connect_speed, door_state.baud_text);
    }
    if (!dorinfo) {
        show_item(Prompt::info_port_speed, door_state.dte_rate_text);
        // `logon_minutes_left` leaves the credit out, so it is added: 40 minutes and a credit of 5
        // show as 45.
        show_item(Prompt::info_minutes,
                  std::to_string(door_state.logon_minutes_left + door_state.time_credit_minutes));
    }
    if (detailed) {
        show_item(Prompt::info_protocol, door_state.default_protocol);
        if (complete) show_item(Prompt::info_last_call, user.last_date);
        show_item(Prompt::info_uploads, door_state.uploads_text);
        show_item(Prompt::info_last_scan, door_state.last_scan_date);
    }
    if (!dorinfo) {
        show_item(Prompt::info_error_correction,
                  prompt(door_state.error_correcting ? Prompt::info_yes : Prompt::info_no));
    }
}

void offer_profile_edit() {
    bbs_printf(Prompt::profile_exists);
    ansi_fg(Colour::green);
    door_newline();
    door_newline();
    bbs_printf(Prompt::profile_purpose);
    // Checked before the question, so that nobody answers Y for a profile that cannot be saved.
    if (refused_as_read_only(profile_state.profile_table_handle,
                             "Editing DEFAULT USER PROFILE during user_info()")) {
        return;
    }
    door_newline();
    bbs_printf("%s ", prompt(Prompt::ask_edit_profile));
    ansi_fg(Colour::cyan);
    if (input_letter() != 'Y') return;

    clear_screen();
    // A false result ends the offer without the message that the answers were saved.
    if (!edit_own_profile()) return;
    door_newline();
    ansi_fg(Colour::white);
    door_newline();
    bbs_printf("%s ", prompt(Prompt::profile_saved));
}

}  // namespace

void show_user_info() {
    clear_screen();
    door_newline();
    print_in(Colour::yellow, "%s%Fs ", shown_as_text(door_state.caller_first_name),
             prompt(Prompt::info_title));
    ansi_fg(Colour::white);
    door_newline();
    door_newline();
    show_caller_data();
    door_newline();
    ansi_fg(Colour::yellow);

    // A record number of 0 means that none is known; any other spares the search.
    if (profile_state.caller_profile_recno != 0 || find_profile_recs(ProfileRecord::callers_own)) {
        offer_profile_edit();
    } else {
        press_any_key();
    }
}

}  // namespace door
