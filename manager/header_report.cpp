/*
 * Tells the sysop what the table's header says and opens the memo file along the way. If that file
 * does not open cleanly, it is either created anew, numbered past every block the records still
 * refer to, or the program exits. The remaining lines only report, and a failure in them is shown
 * and passed over.
 */
#include "manager/header_report.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "manager/failures.h"
#include "manager/screen.h"
#include "manager/table.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

dbase::kit_status open_memo_file() {
    return dbase::topen(table_state.memo_handle, memo_name(),
                        dbase::open_dbase3 | dbase::open_shared);
}

// The first block behind all that the records refer to, deleted records included.
std::optional<dbase::block_number> first_unused_block() {
    // Every record is read in turn, so a single failed read gives up the whole search: a highest
    // block taken from part of the table could be too low.
    dbase::record_number count = 0;
    if (!check(dbase::dsize(table_state.table_handle, count))) return std::nullopt;

    dbase::block_number highest = 0;
    for (dbase::record_number record = 1; record <= count; ++record) {
        if (!read_record(record)) return std::nullopt;
        for (dbase::field_number field = 0; field < field_count(); ++field) {
            if (field_at(field).type != dbase::memo_field) continue;
            const dbase::block_number block = dos::text_to_long(read_field(field));
            // Numbers beyond the kit's largest block are passed over, so a damaged reference
            // cannot push the result out of range. With memos at blocks 3, 12 and 7 the result is
            // 13; if no record refers to a block it is 1.
            if (block <= dbase::max_block) highest = std::max(highest, block);
        }
    }
    return highest + 1;
}

// The records keep their block numbers, so the new file must never give those out again.
bool recreate_memo_file() {
    dbase::tclose(table_state.memo_handle);  // a mere warning has left it open
    // Drops whatever the close reported, because the kit must be free of errors before the records
    // can be read.
    clear_kit_status();
    const auto first_block = first_unused_block();
    // The order matters: the new file is created only after the search has succeeded, and opened
    // only after it has been created.
    return first_block && check(dbase::tcreate(memo_name(), *first_block)) &&
           check(open_memo_file());
}

void report_memo_file() {
    if (!table_state.table_info.has_memo) {
        return print(Ink::normal, "\nThere is NO MEMO file attached.");
    }
    print(Ink::value, "\nThere is a MEMO file attached.  ");
    // Anything but a plain success counts as a problem here, mere warnings included, whereas check
    // lets those pass.
    if (open_memo_file() == dbase::status_ok) {
        return dos::print("%s opened successfully.", memo_name());
    }

    // This also clears the kit's status, which the re-creation below depends on.
    report_failure("\n\n%s");
    print(Ink::normal, "\nThere is a problem with the %s file.", memo_name());
    if (!ask_yes("\nWould you like to re-create a NEW memo file for this database? (Y/N)")) {
        print(Ink::normal, "\n%s must be fixed or create new one before opening this database.",
              memo_name());
        std::exit(EXIT_FAILURE);
    }
    if (!recreate_memo_file()) std::exit(EXIT_FAILURE);
}

void report_flag(bool present, std::string_view if_present, std::string_view if_absent) {
    print(present ? Ink::value : Ink::normal, present ? if_present : if_absent);
}

void report_record_count() {
    // The count goes straight into the shared table state, so this report also refreshes it for
    // the other users of that state.
    if (!check(dbase::dsize(table_state.table_handle, table_state.table_record_count),
               quiet_report)) {
        return;
    }
    print(Ink::normal, "\nTotal # of RECORDS is ");
    print(Ink::value, "%ld", table_state.table_record_count);
}

void report_last_change() {
    std::string last_change_text;
    // A warning is treated like an error here. The kit's own message is not shown, so its status
    // has to be cleared by hand.
    if (dbase::dlud(table_state.table_handle, last_change_text, dbase::gregorian_date) !=
        dbase::status_ok) {
        print(Ink::warning, "\n\a\a\a*** ERROR *** CAN NOT access file date. ");
        return clear_kit_status();
    }
    print(Ink::normal, "\nDate File was last modified : ");
    print(Ink::value, "%s", last_change_text);
}

}  // namespace

void report_header() {
    const dbase::table_info& info = table_state.table_info;
    print_full_rule();
    print(Ink::normal, info.dialect == dbase::Dialect::dbase3
                           ? "File recognized as dBase III compatible data format."
                           : "\nFile recognized as dBase IV compatible data format.");
    // This comes before the other reports because it can end the program.
    report_memo_file();
    report_flag(info.has_mdx, "\nAn INDEX (.MDX) file is used.",
                "\nThere is NO INDEX (.MDX) file used.");
    report_flag(info.transaction != 0, "\nA TRANSACTION is IN PROGRESS!",
                "\nNO TRANSACTION is in progress.");
    report_flag(info.encryption != 0, "\nThis File IS ENCRYPTED!", "\nThis File IS NOT encrypted.");
    report_record_count();
    report_last_change();
}

}  // namespace manager
