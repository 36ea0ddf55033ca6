// The browser's commands that change only what is shown.
#pragma once

#include "dbase/table.h"
#include "platform/pc/keyboard.h"

namespace door {

// By one record, or in the table view by a page.
void next_records();
void previous_records();

// By a page, or in the table view by one column.
void later_fields();
void earlier_fields();

void move_by_extended_key(pc::KeyCode key);

void switch_view();
void toggle_field_types();

// Shows the record on its own.
void open_record(dbase::record_number record);

void ask_record_to_show();
void ask_field_to_show();
void ask_page_lines();

}  // namespace door
