// The browser's commands on whole records. One that the caller has no right to does nothing.
#pragma once

namespace door {

void delete_record();
void recall_record();
void reenter_record();
void add_record();

// Says that the table is empty, and lets a caller who may add records do so.
void add_first_record();

}  // namespace door
