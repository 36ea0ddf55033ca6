#include "door/runtime/call.h"

#include <array>
#include <utility>

#include "door/runtime/call_time.h"
#include "door/runtime/door_files/pcboard_sys.h"
#include "door/runtime/door_files/pcboard_users.h"
#include "door/runtime/door_files/text_door_file.h"
#include "door/runtime/local_screen.h"
#include "door/runtime/output.h"
#include "door/runtime/serial/port_options.h"
#include "door/runtime/serial/serial.h"
#include "door/runtime/serial/uart_port.h"
#include "door/runtime/status_area.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// The first kind that the path names anywhere counts, even in a directory.
door_open_result read_door_file(std::string_view path) {
    constexpr std::string_view dorinfo = "DORINFO";
    const std::string name = dos::to_upper(path);

    if (dos::contains(name, "PCBOARD")) return read_pcboard_sys(path);
    if (dos::contains(name, "CALLINFO.BBS")) {
        door_state.doorfile_callinfo = true;
    } else if (dos::contains(name, dorinfo)) {
        door_state.doorfile_dorinfo = true;
        door_state.node_text = name.substr(name.find(dorinfo) + dorinfo.size(), 1);
    } else if (dos::contains(name, "DOOR.SYS")) {
        door_state.doorfile_doorsys = true;
    } else if (dos::contains(name, "GENERIC.SYS")) {
        door_state.doorfile_generic = true;
    } else {
        return door_type_unrecognised;
    }
    return read_text_door_file(path);
}

// A users file in C:\SUPPORT is no port option, even after the door file has said that it is
// not to be read.
door_open_result choose_line(std::string_view second_argument, std::string_view port_option) {
    door_state.local_mode = dos::contains(door_state.baud_text, "L");
    if (door_state.local_mode) return door_ok;
    return parse_port_options(port_option, second_argument);
}

std::array<char, door_work_buffer_size> door_work_buffer;

void start_call() {
    door_buffer_ptr_set(door_work_buffer);
    logon_stamp();
    serial_open(door_state.com_port);
    status_clear();
    status_update();
    door_state.input_line.clear();
    apply_event_limit();
    door_newline();
    if (door_state.pcb_old_layout) minutes_left_at_logon();
}

// The port is taken only when nothing can fail any more, so a failure has nothing to undo.
door_open_result open_after_door_file(std::string_view users_path, std::string_view port_option,
                                      bool users_path_given) {
    door_open_result result = door_state.pcb_users_used ? read_pcboard_user(users_path) : door_ok;
    if (result == door_ok) result = choose_line(users_path_given ? "" : users_path, port_option);
    if (result == door_ok) start_call();
    return result;
}

void drop_stuck_output() {
    if (!serial_state.cts_low) return;
    tx_flush();
    serial_state.xoff_held = false;
}

void prepare_exit_text() {
    door_state.exit_text_to_caller = !door_state.carrier_lost;
    if (door_state.exit_text_to_caller) {
        door_newline();
        if (door_state.caller_ansi) set_colour(door_state.exit_colour);
    } else if (!serial_state.cts_low) {
        door_state.exit_reason = exit_carrier_lost;
        door_state.screen_display = true;
        if (door_state.offhook_after_drop) modem_offhook();
    }
}

// The end of the call would cut short the wait for its last words. A DigiBoard's wait has no other
// limit, so there it stays in force.
void close_port() {
    const bool exit_was_requested = door_state.exit_requested;
    if (!serial_state.digiboard_active) door_state.exit_requested = false;
    serial_close();
    if (exit_was_requested) request_exit();
}

}  // namespace

door_open_result door_open(std::string& door_path, std::string_view users_path,
                           std::string_view port_option) {
    set_attr(pc::video::plain);
    const bool users_path_given = door_state.pcb_users_used;
    // The file is opened by its name as given: on the host, two names may differ in case alone.
    const door_open_result result =
        read_door_file(std::exchange(door_path, dos::to_upper(door_path)));
    return result == door_ok ? open_after_door_file(users_path, port_option, users_path_given)
                             : result;
}

door_open_result door_open(const preset_door_block& block, std::string_view users_path,
                           std::string_view port_option) {
    set_attr(pc::video::plain);
    const bool users_path_given = door_state.pcb_users_used;
    door_state.door_data_preset = true;
    read_preset_block(block);
    return open_after_door_file(users_path, port_option, users_path_given);
}

void door_close() {
    if (!door_state.text_door_data) write_back_pcboard_sys();
    if (door_state.pcb_users_used) write_back_pcboard_user();
    drop_stuck_output();
    prepare_exit_text();
    print_exit_text(door_state.exit_reason);
    close_port();
}

void print_exit_text(ExitReason reason) {
    if (door_state.exit_text_to_caller) {
        door_print_ansi(door_state.exit_texts[reason]);
    } else {
        local_puts(door_state.exit_texts[reason]);
    }
}

}  // namespace door
