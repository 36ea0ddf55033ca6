// What the node's levels let the caller do in the browser. The command prompt offers by the same
// tests that the commands obey.
#pragma once

#include "dbase/table.h"

namespace door {

bool may_edit_at_all();
bool may_delete();

// Result tables hold copies, so whole records are entered in the served table alone.
bool may_add_here();
bool may_reenter_at_all();

// These are about the record that was read last.
bool may_reenter_record();
bool may_edit_record();
bool may_only_view_memo(dbase::field_number field);

}  // namespace door
