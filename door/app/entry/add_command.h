// The add command: a job number and a record, as often as the caller likes, and their uploads.
#pragma once

#include "dbase/table.h"

namespace door {

// The arguments go to `addrec`. A rewrite is offered no further record.
void add_records(dbase::table_handle table, dbase::record_number& record, dbase::put_mode mode);

// Cut to the owner field, the caller's name would be another caller's, who would then own the
// record and the saved answers. So a caller whose name is too long for the owner field of the
// table, or of the profile that his first record needs, is told so and adds nothing; the error log
// names the field for the sysop to widen.
bool refused_for_a_long_name(dbase::table_handle table);

void show_add_header();

// An exit handler: a call that ends in the midst of an add command, wherever it waits, keeps the
// uploads that arrived as the end of the command would.
void keep_uploads_of_an_ended_call();

}  // namespace door
