// The table into which a search copies its hits. Whatever fails here is reported.
#pragma once

#include <span>
#include <string>
#include <utility>

#include "dbase/table.h"

namespace door {

class ResultTable {
public:
    explicit ResultTable(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // The last record appended, and so the number of hits.
    dbase::record_number result_record() const { return result_record_; }

    // Empty and open, in the place of any file that an earlier call left.
    bool create(std::span<const dbase::field_info> fields);

    // Copies the record in the other table's buffer. Memo fields still refer to the served table's
    // memo file.
    bool append_copy_from(dbase::table_handle searched);

    void close();
    void remove() const;

private:
    std::string name_;
    dbase::table_handle handle_ = dbase::table_handle::none;
    int field_count_ = 0;
    dbase::record_number result_record_ = 0;
};

}  // namespace door
