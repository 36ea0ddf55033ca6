#include "door/runtime/sysop_keys.h"

#include <algorithm>

#include "door/runtime/chat.h"
#include "door/runtime/door_files/pcboard_sys.h"
#include "door/runtime/door_state.h"
#include "door/runtime/external.h"
#include "door/runtime/local_screen.h"
#include "door/runtime/status_area.h"

namespace door {
namespace {

void end_call() {
    door_state.exit_reason = exit_sysop_return;
    request_exit();
}

void toggle_printer() {
    toggle_pcb_flag(door_state.printer_on, pcb_printer_offset);
    status_update();
}

void toggle_page_bell() {
    toggle_pcb_flag(door_state.page_bell_on, pcb_page_bell_offset);
    status_update();
}

void toggle_caller_alarm() {
    toggle_pcb_flag(door_state.caller_alarm_on, pcb_caller_alarm_offset);
    door_state.local_sound_off = door_state.caller_alarm_on;
    status_update();
}

void blank_local_screen() {
    window_open_full();
    screen_goto(1, 1);
    scroll_window(0);
    door_state.minute_tick = true;
}

void toggle_screen() {
    toggle_pcb_flag(door_state.screen_display, pcb_display_offset);
    if (!door_state.screen_display) {
        blank_local_screen();
        return;
    }
    screen_goto(1, 1);
    local_puts(door_state.prompt_texts[prompt_screen_on]);
    status_clear();
    status_update();
}

bool always() {
    return true;
}

bool keys_on() {
    return !door_state.sysop_keys_off;
}

bool flag_keys_on() {
    return keys_on() && !door_state.doorfile_doorsys && !door_state.doorfile_callinfo;
}

struct HotKey {
    pc::KeyCode key;
    bool (*active)();
    void (*action)();
};

constexpr HotKey hot_keys[] = {
    {pc::key::alt_h, always, status_help_key},
    {pc::key::function(5), keys_on, dos_shell},
    {pc::key::function(8), keys_on, end_call},
    {pc::key::function(9), keys_on, toggle_screen},
    {pc::key::function(10), keys_on, chat},
    {pc::key::alt_x, flag_keys_on, [] { set_sysop_next(SysopNext::exit_to_dos); }},
    {pc::key::alt_n, flag_keys_on, [] { set_sysop_next(SysopNext::next); }},
    {pc::key::function(3), flag_keys_on, toggle_printer},
    {pc::key::function(7), flag_keys_on, toggle_caller_alarm},
    {pc::key::function(4), flag_keys_on, toggle_page_bell},
};

}  // namespace

bool sysop_hotkey(pc::KeyCode key) {
    forget_sysop_next_choice();
    const HotKey* const found = std::ranges::find(hot_keys, key, &HotKey::key);
    if (found == std::end(hot_keys) || !found->active()) return false;
    found->action();
    return true;
}

}  // namespace door
