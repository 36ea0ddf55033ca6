// What the readers of the door files have in common with the application.
#pragma once

namespace door {

// The application ends with this number as its exit code.
enum door_open_result {
    door_ok,
    door_file_missing,
    door_file_unreadable,
    door_type_unrecognised,
    users_open_failed,
    user_record_invalid,
    user_read_failed,
    port_syntax_error,
    port_driver_missing,
    no_memory,
};

// Stands in for the door file when the application has read one of its own.
struct preset_door_block {
    char port_digit = '0';  // the n of COMn:, where 0 is a local call
    int minutes_left = 0;
};

}  // namespace door
