/*
 * Reads and rewrites table records through the kit's record buffer, and reports failures under the
 * task text that the caller passes. A record is read into its table's buffer first, and its fields
 * are taken from there, so `read_record` comes before `read_field` or `copy_fields`. Rewrites go
 * through `while_locked`, which holds the table's lock from the fresh read to the write.
 */
#include "door/app/entry/records.h"

#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr LayoutTasks search_layout_tasks = {
    .field_info = "Field info from DEFAULT SETTINGS",
    .record_info = "Record info from DEFAULT SETTINGS",
    .record_count = "Total Records from DEFAULT SETTINGS",
};

// Needs the table's lock, which `rewrite_fields` takes. Without it another node could write
// between the read and the rewrite, and its change would be lost.
dbase::kit_status merge_and_write(dbase::table_handle table, dbase::record_number record,
                                  const FieldValues& values) {
    // An error sticks in the kit, so the write is refused after any failure and reports it.
    dbase::drget(table, record);
    for (const auto& [field, value] : values) dbase::dfput(table, field, value);
    return dbase::drput(table, record, dbase::put_mode::rewrite);
}

}  // namespace

// Gives no status: each step that fails is reported under its own task, and the caller gets the
// layout as far as it was filled.
TableLayout read_layout(dbase::table_handle table, const LayoutTasks& tasks) {
    TableLayout layout;
    int longest_field = 0;
    dbase::record_info record_info;
    checked(dbase::dfinfo(table, longest_field, layout.fields), tasks.field_info);
    checked(dbase::drinfo(table, record_info), tasks.record_info);
    checked(dbase::dsize(table, layout.record_count), tasks.record_count);
    return layout;
}

bool read_record(dbase::table_handle table, dbase::record_number record, std::string_view task) {
    if (checked(dbase::drget(table, record), task)) return true;
    dbase::drblank(table);
    // With the error left standing the kit would refuse the next call too, and `find_by_owner`
    // could not go on to the next record.
    dbase::dset_status(dbase::status_ok);
    return false;
}

std::string read_field(dbase::table_handle table, dbase::field_number field,
                       std::string_view task) {
    std::string value;
    checked(dbase::dfget(table, field, value), task);
    value.resize(dos::trim_right(value).size());
    return value;
}

// Fields count from 0, so a `count` of 3 copies fields 0, 1 and 2. A failure ends the loop, and
// what was copied before it stays in the target buffer. No record is written.
dbase::kit_status copy_fields(dbase::table_handle from, dbase::table_handle to, int count) {
    std::string_view value;
    dbase::kit_status status = dbase::status_ok;
    for (dbase::field_number field = 0; field < count && !dbase::failed(status); ++field) {
        status = dbase::dfget(from, field, value);
        if (!dbase::failed(status)) status = dbase::dfput(to, field, value);
    }
    return status;
}

dbase::record_number find_by_owner(dbase::table_handle table, bool (*wanted)(std::string_view)) {
    const dbase::record_number count = read_layout(table, search_layout_tasks).record_count;
    std::string_view owner;
    for (dbase::record_number record = 1; record <= count; ++record) {
        if (!read_record(table, record, "Getting Record Looking for DEFAULT SETTINGS")) continue;
        // `owner_field` counts from 1 and the kit's fields from 0: a setting of 3 reads field 2.
        if (!checked(dbase::dfget(table, config_record.owner_field - 1, owner),
                     "Getting Owner Field Looking for DEFAULT SETTINGS")) {
            break;  // no other record has that field either
        }
        if (wanted(owner)) return record;
    }
    // Records are numbered from 1, so 0 can stand for none.
    return 0;
}

dbase::kit_status while_locked(dbase::table_handle table,
                               const std::function<dbase::kit_status()>& work) {
    const dbase::kit_status locking = dbase::dlock(table);
    // Without the lock `work` is not run at all, and the caller gets the lock's own failure.
    if (dbase::failed(locking)) return locking;
    const dbase::kit_status status = work();
    dbase::dunlock(table);
    return status;
}

bool rewrite_fields(dbase::table_handle table, dbase::record_number record,
                    const FieldValues& values, std::string_view task) {
    return checked(while_locked(table, [&] { return merge_and_write(table, record, values); }),
                   task);
}

bool refused_as_read_only(dbase::table_handle table, std::string_view task) {
    if (!dbase::failed(dbase::dwritable(table))) return false;
    const std::string reason(dbase::derror_text());
    error_report(task);
    print_line_in(Colour::red, "%s", reason);
    press_any_key();
    return true;
}

}  // namespace door
