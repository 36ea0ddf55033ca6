// Changing one field of the record shown.
#pragma once

#include "dbase/table.h"

namespace door {

// Asks for a new value and stores it, or only shows a memo, or does nothing: as the rights allow.
void edit_field(dbase::field_number field);

}  // namespace door
