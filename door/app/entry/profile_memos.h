// The memos among the saved answers.
//
// A block number means something only in its own table's memo file, whose pack renumbers no other
// table. So the profile table has its own file, and a memo that changes tables is copied.
#pragma once

#include <string>

#include "dbase/memo.h"
#include "door/app/entry/walk.h"

namespace door {

// The memo file of the table that the walk fills. If it does not open, the kit's status says why.
dbase::memo_handle memo_file_of(const Walk& walk);

// A value of the profile table as the walk's table can hold it, and one of the served table as the
// profile table can. A memo that cannot be copied is reported, and gives a blank.
std::string from_profile(const Walk& walk, dbase::field_number field, std::string value);
std::string to_profile(dbase::field_number field, std::string value);

}  // namespace door
