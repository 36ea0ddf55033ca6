// The walk itself: which field comes next, and where each gets its value.
#pragma once

#include "door/app/entry/walk.h"

namespace door {

// Fills the buffer of the walk's table. False when the record was abandoned.
bool walk_fields(Walk& walk);

// Appends that buffer, giving its number, or puts the walk's answers into `record`. A failure ends
// the program with the kit's status.
void write_walked_record(const Walk& walk, dbase::record_number& record, dbase::put_mode mode,
                         std::string_view task);

}  // namespace door
