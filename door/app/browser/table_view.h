// The table view: a row for each record from the current one on, and the columns that fit.
#pragma once

namespace door {

// How many records one page spans.
int table_view_rows();

// Leaves the current record in the table's buffer, and notes the last column shown.
void show_table_view();

}  // namespace door
