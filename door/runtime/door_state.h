// The runtime's record of the call, and the texts that the application may replace.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "door/runtime/user_record.h"
#include "platform/pc/keyboard.h"

namespace door {

enum ExitReason : std::uint8_t {
    exit_normal,
    exit_carrier_lost,
    exit_keyboard_idle,
    exit_sysop_return,
    exit_time_expired,
    exit_logoff,
    exit_reason_count,
};

enum RuntimePrompt {
    prompt_screen_on,
    prompt_event_warning,
    prompt_press_enter,
    prompt_chat_start,
    prompt_chat_end,
    prompt_shell_out,
    prompt_shell_back,
    prompt_enter_none,
    prompt_enter_yes,
    prompt_enter_no,
    prompt_more_choice,
    prompt_more,
    runtime_prompt_count,
};

// Plain texts, never formats. What they point at must last until the call is closed.
using ExitTexts = std::array<std::string_view, exit_reason_count>;
using PromptTexts = std::array<std::string_view, runtime_prompt_count>;

inline constexpr ExitTexts default_exit_texts = {
    "Returning to system, Please wait...      \r\n",
    "\r\n\aCARRIER LOST!!",
    "\r\n\aAutomatic disconnect, Keyboard Inactive!",
    "\r\n\aSysop has requested your return to the system..",
    "\r\n\a Returning to system, Time Expired!",
    "Thanks for calling, \r\n",
};

inline constexpr PromptTexts default_prompt_texts = {
    "<Screen Display On>",
    "Warning, Time adjusted due to upcoming event!",
    " Press [Enter] to continue: ",
    "Press [ESC] to end chat mode. Sysop chat active. ",
    "\r\nSysop chat ended. ",
    "Sysop has exited to DOS, please wait... ...",
    "Sysop has returned. Thanks for waiting. ",
    "[ENTER=NONE]? ",
    "[ENTER=YES] ",
    "[ENTER=N0] ",
    " [ENTER] or [Y]es, [N]o, [NS]Nonstop? ",
    "More: ",
};

inline constexpr std::size_t caller_name_width = 25;
inline constexpr std::size_t first_name_width = 15;
inline constexpr std::size_t speed_width = 5;
inline constexpr std::size_t hhmm_width = 5;

// The first record of a users file is the sysop's, whatever name it holds.
inline constexpr int sysop_record_no = 1;
inline constexpr std::string_view sysop_name = "SYSOP";

// The `baud_text` of a call without a line.
inline constexpr std::string_view local_baud_text = "Local";

struct DoorState {
    // Options, which the application sets before `door_open`.
    bool offhook_after_drop = false;  // keep the line busy after a lost carrier
    bool pcb_users_used = false;      // `door_open` is given a PCBoard users file
    bool sysop_keys_off = false;      // of the hot keys only Alt-H acts
    int exit_colour = 13;
    bool local_sound_off = false;
    bool status_area_off = false;
    bool door_data_preset = false;  // `door_open` is given a `preset_door_block`
    char input_mask_char = 0;       // echoed in place of what is typed, unless it is 0
    ExitTexts exit_texts = default_exit_texts;
    PromptTexts prompt_texts = default_prompt_texts;
    std::string program_title;  // ends the second status row; at most 24 characters
    std::string pager_error_text = "ERROR: Unable to open file!\a\r\n";

    // The caller.
    std::string caller_name;  // as the screens show it, at most `caller_name_width` long
    // As the door file gives it, trailing blanks cut. Owner fields are compared with this one.
    std::string caller_whole_name;
    std::string caller_first_name;
    std::string security_text;
    UserRecord user_record;
    std::uint16_t user_record_no = 0;
    std::string default_protocol;
    std::string uploads_text;
    std::string last_scan_date;
    std::string bbs_name;
    std::uint8_t page_length = 23;
    bool error_correcting = false;
    bool caller_ansi = false;
    bool ansi_in_ng = false;   // ANSI is there, although the caller chose no graphics
    bool ansi_output = false;  // the runtime's own cursor and erase sequences are sent

    // The sysop's switches.
    bool screen_display = false;
    bool printer_on = false;
    bool page_bell_on = false;
    bool caller_alarm_on = false;

    // The line.
    int com_port = 0;  // the COM number, 0 for none; or a driver's own number for its port
    std::string baud_text;
    std::string dte_rate_text;
    std::string node_text;
    bool local_mode = false;
    bool carrier_lost = false;

    // Time. Times of day are HH:MM or HH:MM:SS, the date is MM/DD/YY.
    int logon_minutes_left = 0;
    int time_credit_minutes = 0;  // counts on top of the minutes left
    int credit_minutes_out = 0;   // goes back into PCBOARD.SYS
    int prior_minutes_used = 0;
    int time_allowed_minutes = 0;
    int logon_minute_of_day = 0;
    bool event_active = false;
    bool slide_event = false;
    std::string event_time_text;
    std::string logon_time_text;  // at the board
    std::string start_date_text;  // at the door
    std::string start_time_text;
    std::string current_time_text;
    bool minute_tick = false;  // the status area is due to be drawn again

    // The door file.
    bool doorfile_pcboard = false;
    bool doorfile_callinfo = false;
    bool doorfile_doorsys = false;
    bool doorfile_generic = false;  // it names no caller
    bool doorfile_dorinfo = false;
    bool text_door_data = false;  // there is no PCBOARD.SYS to write back
    bool pcb_old_layout = false;

    // Input.
    pc::KeyCode ext_key_code = 0;  // the extended key that the latest poll met, from either side
    std::string input_line;        // not empty while `next_token` may find more in it
    std::string input_token;

    // The end of the call.
    ExitReason exit_reason = exit_normal;
    bool exit_requested = false;
    bool exit_text_to_caller = false;
};

inline DoorState door_state;

// From now on every wait gives up, and the application unwinds.
inline void request_exit() {
    door_state.exit_requested = true;
}

}  // namespace door
