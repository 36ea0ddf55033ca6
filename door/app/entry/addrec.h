// The question-and-answer dialogue that fills one record.
#pragma once

#include "dbase/table.h"

namespace door {

// Asks for a record of the served table, open in `table`, and appends it (giving its number) or
// writes it over `record`. False when nothing was written: the caller quit, or may not add one.
bool addrec(dbase::table_handle table, dbase::record_number& record, dbase::put_mode mode);

// Turns the caller away where each may have one record, and this one has it.
bool admit_new_record();

}  // namespace door
