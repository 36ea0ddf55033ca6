// Answers that the caller types: texts, numbers, dates, memos and the names of attachments.
#pragma once

#include "door/app/entry/walk.h"

namespace door {

// Reads a value of the current field's type into `field_buffer`. False when there is none: the memo
// could not be written.
bool type_value(Walk& walk);

// The same, until the answer also satisfies the field's keywords.
bool ask_field(Walk& walk);

// The name of an attachment that the caller's profile saved, in `field_buffer`, taken as a typed
// one is; for files sent first, the picked file's name takes its place. False as for `ask_field`.
bool take_saved_name(Walk& walk);

// What follows the refusal of a file name.
void ask_for_another_name(const Walk& walk);

}  // namespace door
