/*
 * Sends the caller a report on records, a copy of the table or a record's attached files.
 * downreport picks the way by kind; each way first prepares a file on disk and then hands its path
 * to transfer. The configuration decides whether a report is packed and whether a table copy is
 * limited to the caller's own records.
 */
#include "door/app/files/download.h"

#include <string>

#include "door/app/entry/owner.h"
#include "door/app/entry/records.h"
#include "door/app/files/archive.h"
#include "door/app/files/attach_list.h"
#include "door/app/files/file_names.h"
#include "door/app/files/outside_program.h"
#include "door/app/files/report.h"
#include "door/app/files/table_description.h"
#include "door/app/files/transfer.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/door_state.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"

namespace door {
namespace {

// Each count is written over the one before.
void show_progress(dbase::record_number done) {
    // Needs the cursor position that send_report saved. The counts only rise, so a longer number
    // covers a shorter one, as 10 does 9.
    bbs_printf("%ld", done);
    ansi_restore_cursor();
}

void write_report(dbase::table_handle table, dbase::record_number first,
                  dbase::record_number total) {
    // Lives only within this function, so the report object is gone before send_report packs or
    // sends its file.
    Report report(table, config_record.report_format, ReportMode::download);
    for (dbase::record_number done = 0; done < total && !door_state.exit_requested; ++done) {
        // With first 7 and total 1 this adds record 7 alone; with first 1 and total 3, records 1
        // to 3.
        report.add(first + done);
        show_progress(done + 1);
    }
}

void send_report(dbase::table_handle table, dbase::record_number first,
                 dbase::record_number total) {
    print_in(Colour::white, "\r\n%s", prompt(Prompt::preparing_report));
    print_in(Colour::green, "\r\n\r\n%s ", prompt(Prompt::records_reported));
    ansi_fg(Colour::cyan);
    ansi_save_cursor();

    std::string path = download_report_file();
    dos::remove_file(path);
    write_report(table, first, total);
    // An exit request ends the writing early, and the partial report is neither packed nor sent.
    if (door_state.exit_requested) return;

    // A zero packer code means no packing. If packing fails, the plain report is sent instead.
    if (config_record.packer != '\0') path = zipupfile(path).value_or(path);
    transfer(Direction::send, path);
}

// Appends the record in the buffer of one table to another of the same fields, with its mark.
dbase::kit_status append_copy(dbase::table_handle from, dbase::table_handle to, int field_count) {
    const bool deleted = dbase::drstat(from) == dbase::warning_record_deleted;
    copy_fields(from, to, field_count);
    dbase::record_number record = 0;
    const dbase::kit_status status = dbase::drput(to, record, dbase::put_mode::append);
    // The mark can only be set once the append has given the new record its number.
    return deleted ? dbase::ddelete(to, record) : status;
}

// The kit's errors stick, so the status of the last step speaks for all before it.
void copy_own_records(dbase::table_handle table, const TableDescription& description,
                      std::string_view path) {
    // Must stay a named object: a temporary would end with this statement, before the long copying
    // begins.
    const IdleLimitsLifted idle_limits_lifted;
    dbase::table_handle copy = dbase::table_handle::none;
    dbase::dcreate(path, description.fields, dbase::Dialect::dbase3);
    dbase::dopen(copy, path, dbase::open_dbase3);
    dbase::kit_status status = dbase::dlock(copy);  // it quickens the appends
    // A failed create or open shows in the status of the lock, so the loop then doesn't start.
    for (dbase::record_number record = 1;
         record <= description.record_count && !dbase::failed(status); ++record) {
        status = dbase::drget(table, record);
        // Ownership is judged on the record just read. After a failed read, the loop condition
        // ends the copying.
        if (dbase::failed(status) || !caller_owns_record(table)) continue;
        status = append_copy(table, copy, description.record_info.field_count);
    }

    const bool whole = checked(status, "Copying the caller's records during downreport()");
    const bool closed = !dbase::failed(dbase::dclose(copy));
    // Clears the sticking error once it has been reported and the copy closed, so that later kit
    // calls don't inherit it.
    dbase::dset_status(dbase::status_ok);
    // An incomplete copy is removed, which is how send_table learns of the failure: it looks for
    // the file.
    if (!whole || !closed) dos::remove_file(path);
}

bool send_table(dbase::table_handle table, const TableDescription& description) {
    const std::string& name = description.table_info.file_name;
    const std::string copy = work_path(dos::split_path(name).file_name());
    print_in(Colour::white, "\r\n%s", prompt(Prompt::copying_table));

    if (config_record.view_level == view_own_records) {
        copy_own_records(table, description, copy);
    } else if (!copy_file(name, config_record.WORKPATH)) {
        error_report("Error during DOS SHELL in downreport() copying .DBF to workpath");
    }
    if (!find_file(copy)) {
        error_report("Can't find .DBF for Report Transfer");
        return false;
    }
    transfer(Direction::send, copy);
    return true;
}

void send_attachments(dbase::table_handle table, dbase::record_number record) {
    // The count is also 0 when the caller may not view the record, so that case gets the same
    // message.
    if (make_attach_list(table, record) == 0) {
        print_in(Colour::red, "\r\n\r\n%s\r\n", prompt(Prompt::no_attachments));
        press_any_key();
        return;
    }
    // The @ marks a list of files rather than a file to send, as in @C:NODE1.LST for node 1 on
    // drive C.
    transfer(Direction::send,
             dos::format("@%c:%s", dos::drive_letter(dos::current_drive()), attach_list_file()));
}

}  // namespace

bool downreport(dbase::table_handle table, dbase::record_number record, Download kind) {
    // The record count is taken here once; records added during the download are not included.
    const TableDescription description = dbf4(table);
    note_download_leftovers();
    if (kind == Download::table_copy) return send_table(table, description);

    if (kind == Download::attachments) {
        send_attachments(table, record);
    } else if (record == all_records) {
        send_report(table, 1, description.record_count);
    } else {
        send_report(table, record, 1);
    }
    // Also reached when an exit cut the report short or there was nothing attached; only a table
    // copy can give false.
    return true;
}

}  // namespace door
