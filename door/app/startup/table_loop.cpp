/*
 * Serves one table per pass: the menu is loaded, the served table opened and the screen state
 * reset, then `main_menu` has the caller until it returns. Only `MenuOutcome::other_table` starts
 * another pass, which goes through the whole loading again.
 */
#include "door/app/startup/table_loop.h"

#include "door/app/entry/profile.h"
#include "door/app/entry/uploads.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/prompts.h"
#include "door/app/startup/config.h"
#include "door/app/startup/config_menu.h"
#include "door/app/startup/main_menu.h"
#include "door/app/startup/served_table.h"
#include "door/runtime/ansi.h"
#include "door/runtime/call_time.h"
#include "door/runtime/door_state.h"
#include "platform/dos/console.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr int seconds_to_read_list = 3;

// A port option can put a real caller on port 0, who must not be left waiting for the sysop.
bool node_has_no_port() {
    if (door_state.com_port != 0 || config_record.digiboard || config_record.fossil) return false;
    return door_state.local_mode || !dos::contains_upper(config_record.port_option, "PORT");
}

void pause_for_sysop() {
    dos::console::set_foreground(pc::video::light_green);
    dos::console::print("\r\n\r\n%Fs", prompt(Prompt::local_call_pause));
    dos::console::read_key();
}

void load_table() {
    load_menu();
    open_served_table();
    if (node_has_no_port() && !door_state.status_area_off) pause_for_sysop();

    if (config_record.attachments) clear_workpath();
    upload_state.attach_mode = config_record.attachments;
    find_profile_recs(ProfileRecord::callers_own);

    // With the status area off there was no pause for a key above, so a fixed wait of three
    // seconds keeps the list in view.
    if (door_state.status_area_off) sleep_seconds(seconds_to_read_list);
    dos::console::set_background(pc::video::black);
    // The interpreter applies colour codes on top of this attribute, so a colour left over from
    // the former table would otherwise show through.
    ansi_context.ansi_attr = pc::video::yellow;
}

}  // namespace

void run_table_loop() {
    do {
        load_table();
    } while (main_menu() == MenuOutcome::other_table);
}

}  // namespace door
