// Answers that the caller types: texts, numbers, dates, memos and the names of attachments.
#pragma once

#include "door/app/entry/walk.h"

namespace door {

// Reads a value of the current field's type into `field_buffer`. False when there is none: the memo
// could not be written.
bool type_value(Walk& walk);

// The same, until the answer also satisfies the field's keywords.
bool ask_field(Walk& walk);

// What follows the refusal of a file name.
void ask_for_another_name(const Walk& walk);

}  // namespace door
