// NAME.table becomes NAME.DBF, and NAME.DBT if it has memos.
//
//     # A comment.
//     ITEM    C 28           The first paragraph gives the fields: name, type, length, decimals.
//     PRICE   N 8 2          "like OTHER" takes those of OTHER.table instead.
//     DETAILS M 10
//
//     Piano | 80.00          A line with bars is a record.
//
//     ITEM:    Dinghy        So is a paragraph of named values.
//     DETAILS: Larch on oak. A name that comes again adds a line to a memo.
#pragma once

#include "platform/dos/path.h"

namespace board {

// Into the current directory.
void make_table(const dos::PathParts& source);

}  // namespace board
