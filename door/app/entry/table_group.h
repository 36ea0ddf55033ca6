// TABLE groups: a run of fields shown as one list of saved values, of which the caller may change
// some before all go into the record.
#pragma once

#include "door/app/entry/walk.h"

namespace door {

// The group begins at the current field and takes every IDX-th one up to field FLD. A link record
// that describes no such run ends the program.
void enter_table_group(Walk& walk);

}  // namespace door
