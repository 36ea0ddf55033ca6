/*
 * Passes a table's records through a caller's function, piece by piece, and can write what the
 * function leaves to a new file. `rewrite_table` hands `write_table` to `replace_file`,
 * `write_table` lets `walk_table` do the reading, and the table goes over to the new file only
 * after success.
 */
#include "dbase/table_walk.h"

#include <utility>

#include "dbase/replacement.h"

namespace dbase {
namespace {

kit_status write_table(TableFile& table, const PieceWork& work, dos::File& draft) {
    std::string header;
    if (failed(table.file.read(0, table.layout.header_length, header))) return error_cannot_read;
    if (!draft.write(header)) return error_cannot_write;

    std::int64_t count = 0;
    const kit_status status = walk_table(table, [&](std::string& records) {
        if (const kit_status worked = work(records); failed(worked)) return worked;
        count += std::ssize(records) / table.layout.record_length;
        if (!draft.write(records)) return error_cannot_write;
        draft.start_commit();
        return status_ok;
    });
    if (failed(status)) return status;

    // The copied header still holds the old count and date, and the new count is known only now,
    // as the work may have dropped records.
    const bool written =
        draft.write(end_of_table) && draft.write_at(tally_offset, encode_tally(count));
    return written ? status_ok : error_cannot_write;
}

}  // namespace

kit_status walk_table(TableFile& table, const PieceWork& work) {
    Tally tally;
    if (const kit_status status = table.read_tally(tally); failed(status)) return status;

    const std::int64_t piece_count = chunk_size / table.layout.record_length;
    std::string records;
    // Steps by records read, whatever the work removes: with a `piece_count` of 10 and 25 records,
    // the pieces start at 1, 11 and 21.
    for (std::int64_t first = 1; first <= tally.record_count; first += piece_count) {
        kit_status status = table.read_records(first, piece_count, records);
        if (!failed(status)) status = work(records);
        if (failed(status)) return status;
    }
    return status_ok;
}

kit_status rewrite_table(TableFile& table, const PieceWork& work) {
    const auto write = [&](dos::File& draft) { return write_table(table, work, draft); };
    dos::File successor;
    const kit_status status = replace_file(table.file.path(), write, successor);
    if (!failed(status)) table.continue_with(std::move(successor));
    return status;
}

}  // namespace dbase
