#include "door/app/entry/records.h"

#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/format.h"
#include "platform/dos/text.h"

namespace door {
namespace {

dbase::kit_status merge_and_write(dbase::table_handle table, dbase::record_number record,
                                  const FieldValues& values) {
    // An error sticks in the kit, so the write is refused after any failure and reports it.
    dbase::drget(table, record);
    for (const auto& [field, value] : values) dbase::dfput(table, field, value);
    return dbase::drput(table, record, dbase::put_mode::rewrite);
}

dbase::record_number count_records_to_search(dbase::table_handle table) {
    int longest_field = 0;
    std::vector<dbase::field_info> fields;
    dbase::record_info record_info;
    dbase::record_number count = 0;
    checked(dbase::dfinfo(table, longest_field, fields), "Field info from DEFAULT SETTINGS");
    checked(dbase::drinfo(table, record_info), "Record info from DEFAULT SETTINGS");
    checked(dbase::dsize(table, count), "Record info from DEFAULT SETTINGS");
    return count;
}

}  // namespace

TableLayout read_layout(dbase::table_handle table, std::string_view routine) {
    TableLayout layout;
    int longest_field = 0;
    dbase::record_info record_info;
    checked(dbase::dfinfo(table, longest_field, layout.fields),
            dos::format("Getting Field Info. during %s", routine));
    checked(dbase::drinfo(table, record_info),
            dos::format("Getting Record Info. during %s", routine));
    checked(dbase::dsize(table, layout.record_count),
            dos::format("Getting Total Records during %s", routine));
    return layout;
}

bool read_record(dbase::table_handle table, dbase::record_number record, std::string_view task) {
    if (checked(dbase::drget(table, record), task)) return true;
    dbase::drblank(table);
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
    const dbase::record_number count = count_records_to_search(table);
    std::string_view owner;
    for (dbase::record_number record = 1; record <= count; ++record) {
        if (!read_record(table, record, "Getting Record Looking for DEFAULT SETTINGS")) continue;
        if (!checked(dbase::dfget(table, config_record.owner_field - 1, owner),
                     "Getting Owner Field Looking for DEFAULT SETTINGS")) {
            break;  // no other record has that field either
        }
        if (wanted(owner)) return record;
    }
    return 0;
}

dbase::kit_status while_locked(dbase::table_handle table,
                               const std::function<dbase::kit_status()>& work) {
    if (const dbase::kit_status refusal = dbase::dlock(table); dbase::failed(refusal))
        return refusal;
    const dbase::kit_status status = work();
    dbase::dunlock(table);
    return status;
}

bool rewrite_fields(dbase::table_handle table, dbase::record_number record,
                    const FieldValues& values, std::string_view task) {
    return checked(while_locked(table, [&] { return merge_and_write(table, record, values); }),
                   task);
}

}  // namespace door
