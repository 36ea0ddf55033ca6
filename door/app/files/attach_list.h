// The list of a record's attached files, from which DSZ sends them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/table.h"

namespace door {

// In the current directory.
std::string attach_list_file();

// Lists the files that the record names and that exist, and logs the others. Gives the count.
int make_attach_list(dbase::table_handle table, dbase::record_number record);

// The names of files in the attachment directory that the records of the served table give, deleted
// ones too. The table is read once, and each name kept as a fingerprint, so that a million records
// take 8 MB. A name that is taken for another, once in billions, is merely numbered.
class NamesInRecords {
public:
    NamesInRecords();
    bool contains(std::string_view name) const;

private:
    std::vector<std::size_t> fingerprints_;
};

}  // namespace door
