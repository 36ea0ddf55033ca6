// Inside the kit: an open table, with its record buffer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "dbase/read_ahead.h"
#include "dbase/shared_file.h"
#include "dbase/table_format.h"

namespace dbase {

class TableFile {
public:
    kit_status open(std::string_view name, open_mode mode);

    // The count is of the records that the header counts and the file holds whole. Fewer than the
    // header's gives `warning_file_short`.
    kit_status read_tally(Tally& tally);

    // These take their own turns.
    kit_status read(record_number record);
    kit_status append(record_number& record);
    kit_status rewrite(record_number record);
    kit_status set_mark(record_number record, char mark);

    // Up to `count` whole records, and at least one. The caller has the turn, or the table alone.
    kit_status read_records(std::int64_t first, std::int64_t count, std::string& records);

    kit_status lock();
    void unlock();

    // Goes on with the file that has taken this one's place.
    void continue_with(dos::File successor);

    // Whether the table may be written at all, whoever asks.
    kit_status check_writable() const { return write_refusal(layout.info); }

    void blank_buffer();
    kit_status buffer_status() const {
        return buffer.front() == deleted_mark ? warning_record_deleted : status_ok;
    }

    SharedFile file;
    TableLayout layout;
    ReadAhead read_ahead;
    std::string buffer;  // never resized: callers hold views of it

private:
    kit_status read_tally_in_turn(Tally& tally);
    kit_status append_in_turn(record_number& record);

    // Reads a record from the file, edits it and writes it back, all in one turn.
    kit_status change(record_number record, const std::function<void(std::string&)>& edit);

    record_number buffered_record_ = 0;

    // Under `lock` nobody else can add a record, so a run of appends need count them only once.
    std::optional<record_number> count_under_lock_;
};

}  // namespace dbase
