/*
 * Holds the last status of the kit and turns it into a message for the user. There is one status
 * for the whole program, not one for each table, so the text describes whichever status was stored
 * last.
 */
#include "dbase/status.h"

#include "dbase/operation.h"

namespace dbase {

kit_status last_status = status_ok;

void dset_status(kit_status status) {
    // Stores without looking at the old value, so `status_ok` clears an error and a warning can
    // replace one.
    last_status = status;
}

std::string_view derror_text() {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // status that has no text here. The texts are literals, so a view of one stays valid after the
    // status changes.
    switch (last_status) {
        case status_ok: return "No error";

        case warning_record_deleted: return "WARNING - Record is marked deleted";
        // `dfput` gives this only if something other than blanks was lost.
        case warning_value_cut: return "WARNING - Value was cut to the length of its field";
        // The count is then lowered to the whole records in the file: if the header says 100 and
        // 97 fit, the table has 97.
        case warning_file_short: return "WARNING - Table holds fewer records than its header says";

        case error_cannot_open: return "ERROR - Cannot open the file; check its permissions";
        case error_bad_handle: return "ERROR - Table or memo file is not open";
        case error_no_such_record: return "ERROR - No record has that number";
        case error_no_such_field: return "ERROR - Table has no such field";
        case error_invalid_date: return "ERROR - Invalid date";
        case error_bad_date_type: return "ERROR - Unknown date or time format";
        case error_not_started: return "ERROR - The dBASE kit was not started";
        case error_too_many_files: return "ERROR - Too many tables and memo files are open";
        // Also the answer when a name cannot be resolved on opening, or when the path no longer
        // leads to the open file.
        case error_file_missing: return "ERROR - File not found";
        // Covers a failed rename of the finished draft too.
        case error_cannot_create: return "ERROR - Cannot create a file in that directory";
        case error_cannot_read: return "ERROR - Cannot read from the disk";
        case error_cannot_write: return "ERROR - Cannot write to the disk; it may be full";
        case error_read_only: return "ERROR - File is open for reading only";
        // This one comes from sharing modes, when an open or a claim is refused; the next comes
        // from a region lock that was not granted in time.
        case error_in_use: return "ERROR - File is in use by another node or program";
        case error_locked: return "ERROR - File is locked by another node or program";
        case error_unknown_format: return "ERROR - File is not a dBASE III or IV table";
        case error_table_damaged: return "ERROR - Header of the table is damaged";
        case error_table_full: return "ERROR - Table cannot hold more records";
        case error_no_fields: return "ERROR - A table needs at least one field";
        // The number is spelled out, so it must be changed together with `max_fields`.
        case error_too_many_fields: return "ERROR - Table has more than 128 fields";
        case error_bad_field: return "ERROR - A field has an impossible name, type or length";
        case error_no_such_memo: return "ERROR - Memo is not in the memo file";
        case error_memo_damaged: return "ERROR - Memo is damaged or lost";
        case error_memo_too_long: return "ERROR - Memo is longer than 16 MB";
        case error_memo_file_damaged: return "ERROR - Header of the memo file is damaged";
        case error_memo_file_full: return "ERROR - Memo file is full; pack the table";
        case error_dbase4_memo: return "ERROR - A dBASE IV memo file can be read but not changed";
        case error_table_encrypted: return "ERROR - Table is encrypted, so it can only be read";
        case error_table_in_transaction:
            return "ERROR - Table is in mid-transaction, so it can only be read";
        case error_damaged_memo: return "ERROR - Memo is damaged, so the memo file was not packed";
    }
    // Reached by a value outside the enum, such as a number cast by a caller: -999 reads as an
    // unknown error, 5 as an unknown warning.
    return failed(last_status) ? "ERROR - Unknown status" : "WARNING - Unknown status";
}

}  // namespace dbase
