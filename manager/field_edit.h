// Changing one field of the current record, while callers may be changing the others.
#pragma once

#include "dbase/table.h"

namespace manager {

// Starts from the value that the record view has just shown.
void field_edit_mode(dbase::field_number field);

}  // namespace manager
