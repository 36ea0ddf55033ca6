// The walk of a search through the records of the table shown.
#pragma once

#include <optional>
#include <string>

#include "dbase/table.h"

namespace door {

struct Scan {
    std::string search_text;  // in upper case
    bool search_all_fields = false;
    dbase::field_number search_field = 0;  // the one searched; of all fields, the one to resume at
    dbase::record_number search_resume_record = 1;
    dbase::record_number last_record = 0;

    bool used_up() const { return search_resume_record > last_record; }

    void resume_at_record(dbase::record_number record) {
        search_resume_record = record;
        if (search_all_fields) search_field = 0;
    }
};

struct Hit {
    dbase::record_number record = 0;
    dbase::field_number field = 0;
};

// Finds the next field that holds the text, leaves its record in the table's buffer and the scan
// just past it. Nothing when the scan is used up, which the end of the call does at once.
std::optional<Hit> next_hit(Scan& scan);

}  // namespace door
