// Inside the kit: passes over a whole table, a piece at a time. The caller has the table alone.
#pragma once

#include <functional>
#include <string>

#include "dbase/table_file.h"

namespace dbase {

// Is given some whole records, which it may change or thin out.
using PieceWork = std::function<kit_status(std::string& records)>;

kit_status walk_table(TableFile& table, const PieceWork& work);

// Replaces the file by one with the same header and the records as the work leaves them.
kit_status rewrite_table(TableFile& table, const PieceWork& work);

}  // namespace dbase
