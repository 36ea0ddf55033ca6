// The commands that move the work screen through the table, or change how much of it is shown.
#pragma once

#include "dbase/table.h"

namespace manager {

// Goes as far as there are records.
void move_by_records(dbase::record_number distance);

// By one record in the record view, by a page in the browse view.
void next_records();
void previous_records();

// The browse view's last page.
void last_records();

// By a page of fields in the record view, by one column in the browse view.
void next_fields();
void previous_fields();

void toggle_view();

// Each of these asks for its number.
void jump_command();
void go_command();
void lines_command();

}  // namespace manager
