/*
 * Wraps the database kit's calls around one shared table state, so that callers pass a record or
 * field number and no handle. The table must be open before its description is loaded, and a
 * record must be read before its fields are, since field reads work on the record in the kit's
 * buffer.
 */
#include "manager/table.h"

#include "manager/failures.h"
#include "manager/screen.h"
#include "platform/dos/path.h"

namespace manager {

TableState table_state;

std::string memo_name() {
    return dos::without_extensions(table_state.table_name) + ".DBT";
}

dbase::kit_status open_table() {
    return dbase::dopen(table_state.table_handle, table_state.table_name,
                        dbase::open_unbuffered | dbase::open_shared | dbase::open_auto_lock);
}

void describe_table() {
    int longest_field = 0;
    check(dbase::dinfo(table_state.table_handle, table_state.table_info));
    check(dbase::dfinfo(table_state.table_handle, longest_field, table_state.field_table));
    check(dbase::drinfo(table_state.table_handle, table_state.record_info));
}

void refresh_record_count() {
    // The count is fetched anew because others may be adding records. A failure is not reported,
    // and its status is cleared.
    dbase::dsize(table_state.table_handle, table_state.table_record_count);
    clear_kit_status();
}

int field_count() {
    return static_cast<int>(table_state.field_table.size());
}

const dbase::field_info& field_at(dbase::field_number field) {
    // There is no range check: the field must be from 0 to below the field count.
    return table_state.field_table[static_cast<std::size_t>(field)];
}

bool read_record(dbase::record_number record) {
    const dbase::kit_status status = dbase::drget(table_state.table_handle, record);
    if (!dbase::failed(status)) return true;
    print(Ink::warning, "\n\a\a\a*** %s *** Record #%ld\n", take_kit_message(), record);
    return false;
}

std::string read_field(dbase::field_number field) {
    std::string value_buffer;
    // Set before each read, so that a date comes back in its stored form whatever type was set
    // before.
    dbase::dset_date_type(dbase::stored_date);
    dbase::dfget(table_state.table_handle, field, value_buffer);
    return value_buffer;
}

bool record_is_deleted() {
    return dbase::drstat(table_state.table_handle) == dbase::warning_record_deleted;
}

dbase::kit_status read_memo(dbase::block_number block, std::string& text) {
    return dbase::trget(table_state.memo_handle, block, text,
                        dbase::memo_read_mode::without_soft_returns);
}

ShownDate shown_date(std::string_view stored) {
    ShownDate date;
    date.valid = dbase::cds2s(date.text, dbase::gregorian_date, stored, dbase::stored_date) ==
                 dbase::status_ok;
    if (!date.valid) date.text = take_kit_message();
    return date;
}

}  // namespace manager
