// The add command: a job number and a record, as often as the caller likes, and their uploads.
#pragma once

#include "dbase/table.h"

namespace door {

// The arguments go to `addrec`. A rewrite is offered no further record.
void add_records(dbase::table_handle table, dbase::record_number& record, dbase::put_mode mode);

void show_add_header();

// An exit handler: a call that ends in the midst of an add command, wherever it waits, keeps the
// uploads that arrived as the end of the command would.
void keep_uploads_of_an_ended_call();

}  // namespace door
