#include "door/app/browser/result_table.h"

#include "door/app/entry/records.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
#include "platform/dos/file.h"

namespace door {

bool ResultTable::create(std::span<const dbase::field_info> fields) {
    field_count_ = static_cast<int>(fields.size());
    if (!checked(dbase::dcreate(name_, fields, dbase::Dialect::dbase3),
                 "Creating Search Table .DBF during search()")) {
        return false;
    }
    if (checked(dbase::dopen(handle_, name_, shared_update),
                "Opening Search Table .DBF during search()")) {
        // The table is this node's alone, and appends are quickest under one lock.
        checked(dbase::dlock(handle_), "Locking Search Table .DBF during search()");
        return true;
    }
    remove();
    return false;
}

bool ResultTable::append_copy_from(dbase::table_handle searched) {
    return checked(copy_fields(searched, handle_, field_count_),
                   "Copying Fields to Search Table during search()") &&
           checked(dbase::drput(handle_, result_record_, dbase::put_mode::append),
                   "Putting Record to Search Table during search()");
}

void ResultTable::close() {
    checked(dbase::dclose(handle_), "Closing Search Table .DBF during search()");
}

void ResultTable::remove() const {
    dos::remove_file(name_);
}

}  // namespace door
