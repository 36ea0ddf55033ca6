// What the browser offers for download.
#pragma once

#include "dbase/table.h"

namespace door {

enum class Download { text_report, table_copy, attachments };

inline constexpr dbase::record_number all_records = 0;

// Prepares the download and sends it. False when the table's copy is missing.
bool downreport(dbase::table_handle table, dbase::record_number record, Download kind);

}  // namespace door
