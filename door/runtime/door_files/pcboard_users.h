// The caller's record in the PCBoard users file.
#pragma once

#include <string_view>

#include "door/runtime/door_file.h"

namespace door {

// Fills `door_state.user_record` from record `user_record_no`. The file stays open.
door_open_result read_pcboard_user(std::string_view path);

inline constexpr int field_marked = 0;
inline constexpr int field_not_marked = 1;

// Marks a member of `door_state.user_record`, or one of its message pointers, for the write-back
// with the value that it has now. Gives `field_not_marked` for any other address, and in the old
// layout.
int pcb_writeback_field(const void* field);

// Writes the record if a field was marked and it is not the sysop's, and closes the file.
void write_back_pcboard_user();

}  // namespace door
