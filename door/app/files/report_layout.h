// The layout of a record's report: a format file or the built-in one, cut into its pieces once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/table.h"
#include "door/app/files/table_description.h"

namespace door {

struct ReportPiece {
    enum class Kind { text, value, memo, record_heading, memo_heading };

    Kind kind = Kind::text;
    dbase::field_number field = 0;  // of a value it may be one that the table lacks
    std::string text = {};
};

using ReportLayout = std::vector<ReportPiece>;

// The built-in layout when the name is empty. Nothing, after an error report, when the format file
// cannot be read.
std::optional<ReportLayout> load_report_layout(std::string_view format_name,
                                               dbase::table_handle table,
                                               const TableDescription& description);

// A memo in lines of at most 79 characters, broken at blanks where there are any.
std::string wrapped_memo(std::string_view memo);

}  // namespace door
