// The single-record view: a page of the current record's fields, one to a line.
#pragma once

namespace door {

// The record must be in the table's buffer. Notes where the next page starts.
void show_record_view();

}  // namespace door
