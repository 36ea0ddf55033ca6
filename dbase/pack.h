// Inside the kit: packing. The files stay open, and their handles stay good.
#pragma once

#include "dbase/memo_file.h"
#include "dbase/table_file.h"

namespace dbase {

kit_status pack_records(TableFile& table);
kit_status pack_memos(TableFile& table, MemoFile& memos, memo_pack_report& report);

}  // namespace dbase
