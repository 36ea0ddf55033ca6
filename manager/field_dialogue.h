// The questions that define one field of a new table.
#pragma once

#include "dbase/table.h"

namespace manager {

// Asks for name, type, length and decimals, each until the answer is possible.
dbase::field_info ask_field(int number);

}  // namespace manager
