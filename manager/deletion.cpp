/*
 * Marks and unmarks the current record, and packs the table once the sysop has agreed. The pack
 * does the table first and then its memo file, if it has one, and every way past the question ends
 * the program. A failed mark or recall only waits for a key and goes back to the caller, while a
 * checked step of the pack that fails exits at once.
 */
#include "manager/deletion.h"

#include <cstdlib>
#include <string>

#include "manager/failures.h"
#include "manager/screen.h"
#include "manager/table.h"
#include "manager/view.h"
#include "platform/dos/console.h"

namespace manager {
namespace {

bool pack_is_wanted() {
    dos::console::clear();
    print(Ink::warning,
          "\n*** Warning ***\n\nMAKE SURE that you are the only user accessing"
          "\nthis database.  Catastrophic results could occur"
          "\nif others are accessing records while you are packing"
          "\nand cleaning this database. ");
    return ask_yes("\n\nDo you still wish to PACK AND CLEAN this database? (Y/N) ");
}

// The kit refuses to pack a table that is open anywhere else.
void pack_table() {
    // The lock spans both the pack and the flush, so it is given up only after the packed table
    // has been flushed.
    check_or_exit(dbase::dlock(table_state.table_handle));
    print(Ink::normal, "\n\nPlease Stand By - Removing ALL Deleted Records...");
    show_screen_now();
    check_or_exit(dbase::dpack(table_state.table_handle));
    check_or_exit(dbase::dflush(table_state.table_handle));
    dbase::dunlock(table_state.table_handle);
    // The unlock's result is not checked. Any error it left is cleared here, since the kit would
    // otherwise refuse the memo pack that may follow.
    clear_kit_status();
    dos::print("\n\nDatabase pack is successful.");
}

// A memo that breaks off stops the pack, which names its record as a search names one.
void pack_memo_file() {
    show_screen_now();
    dbase::memo_pack_report report;
    const dbase::kit_status status =
        dbase::tpack(table_state.table_handle, table_state.memo_handle, report);
    // The record number is added behind the place of the kit's message, as in "*** message ***
    // Record #7". Digits bring in no percent sign, so the format still takes one argument.
    std::string format(loud_report);
    if (status == dbase::error_damaged_memo) {
        format += " Record #" + std::to_string(report.damaged_record);
    }
    check_or_exit(status, format);
    print(Ink::normal, "\nMemo file : %s packed successfully.", memo_name());
    if (report.blanked_fields > 0) {
        dos::print("\nBlanked %lld memo field%s whose memo was not in %s.",
                   static_cast<long long>(report.blanked_fields),
                   report.blanked_fields == 1 ? "" : "s", memo_name());
    }
}

}  // namespace

void delete_command() {
    if (!check(dbase::ddelete(table_state.table_handle, view_state.current_record))) {
        wait_after_failure();
    }
}

void recall_command() {
    if (!check(dbase::drecall(table_state.table_handle, view_state.current_record))) {
        wait_after_failure();
    }
}

void pack_command() {
    if (!pack_is_wanted()) return;
    pack_table();
    if (table_state.table_info.has_memo) pack_memo_file();
    std::exit(EXIT_SUCCESS);
}

}  // namespace manager
