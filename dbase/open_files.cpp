/*
 * Keeps the one list of open files, holds it to the limit given to `init`, and commits memo files
 * ahead of tables.
 */
#include "dbase/open_files.h"

namespace dbase {

OpenFiles open_files;

kit_status init(int max_files, int /*flags*/) {
    return operation([&] {
        open_files.limit = max_files;
        return status_ok;
    });
}

// Does not go through `operation`, so a standing error cannot keep the files from being closed.
void dexit() {
    open_files.memos.for_each([](MemoFile& memos) { memos.file.commit(); });
    open_files.tables.for_each([](TableFile& table) { table.file.commit(); });
    open_files.memos.clear();
    open_files.tables.clear();
}

kit_status check_room() {
    if (open_files.limit <= 0) return error_not_started;
    const int count = open_files.tables.size() + open_files.memos.size();
    return count < open_files.limit ? status_ok : error_too_many_files;
}

// A memo file that fails does not stop the other commits, but its error outweighs the table's own
// status.
kit_status commit_table(TableFile& table) {
    bool all_committed = true;
    open_files.memos.for_each([&](MemoFile& memos) {
        if (failed(memos.file.commit())) all_committed = false;
    });
    const kit_status status = table.file.commit();
    return all_committed ? status : error_cannot_write;
}

}  // namespace dbase
