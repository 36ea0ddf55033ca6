#include "dbase/table_file.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace dbase {
namespace {

constexpr std::int64_t max_records = std::numeric_limits<record_number>::max();

}  // namespace

kit_status TableFile::open(std::string_view name, open_mode mode) {
    std::string header;
    if (const kit_status status = file.open(name, mode); failed(status)) return status;
    if (const kit_status status = file.read(0, layout_size, header); failed(status)) return status;
    if (const kit_status status = decode_layout(header, layout); failed(status)) return status;

    layout.info.file_name = name;
    layout.info.mode = mode;
    if (failed(check_writable())) layout.info.mode |= open_read_only;
    blank_buffer();

    Tally tally;
    return read_tally(tally);
}

kit_status TableFile::lock() {
    read_ahead.drop();
    return file.lock();
}

void TableFile::unlock() {
    count_under_lock_.reset();
    file.unlock();
}

void TableFile::continue_with(dos::File successor) {
    file.continue_with(std::move(successor));
    count_under_lock_.reset();
    blank_buffer();  // the record that it held may have another number, or other memos, now
}

void TableFile::blank_buffer() {
    buffer.assign(layout.record_length, ' ');
    buffered_record_ = 0;
}

kit_status TableFile::read_tally(Tally& tally) {
    read_ahead.drop();
    return file.in_turn(dos::Lock::shared, [&] { return read_tally_in_turn(tally); });
}

kit_status TableFile::read_tally_in_turn(Tally& tally) {
    std::string bytes;
    std::int64_t length = 0;
    if (failed(file.read(tally_offset, tally_size, bytes)) || failed(file.length(length))) {
        return error_cannot_read;
    }
    if (bytes.size() < tally_size || length < layout.header_length) return error_table_damaged;

    tally = decode_tally(bytes);
    const auto whole =
        std::min((length - layout.header_length) / layout.record_length, max_records);
    if (tally.record_count <= whole) return status_ok;
    tally.record_count = whole;
    return warning_file_short;
}

kit_status TableFile::read_records(std::int64_t first, std::int64_t count, std::string& records) {
    Tally tally;
    if (const kit_status status = read_tally_in_turn(tally); failed(status)) return status;
    if (first < 1 || first > tally.record_count) return error_no_such_record;

    const std::size_t size = std::min(count, tally.record_count - first + 1) * layout.record_length;
    const kit_status status = file.read(layout.offset_of(first), size, records);
    return records.size() == size ? status : error_cannot_read;
}

kit_status TableFile::read(record_number record) {
    const auto read_piece = [&](std::int64_t count, std::string& piece) {
        return file.in_turn(dos::Lock::shared, [&] { return read_records(record, count, piece); });
    };
    if (!read_ahead.continues_with(record)) read_ahead.drop();
    if (read_ahead.used_up()) {
        const kit_status status = read_ahead.fill(record, buffer.size(), read_piece);
        if (failed(status)) return status;
    }
    read_ahead.take(buffer);
    buffered_record_ = record;
    return buffer_status();
}

kit_status TableFile::append(record_number& record) {
    return file.in_turn(dos::Lock::exclusive, [&] { return append_in_turn(record); });
}

// The record is written first and counted second. Until it is counted it is no part of the table,
// so an append that is cut short at any point leaves the table as it was.
//
// Programs that read up to the end mark, whatever the header counts, stop at the end mark where the
// new record's first byte goes. So that mark is written first, over whatever a killed append may
// have left there, and the record's first byte last: they see the record whole or not at all.
kit_status TableFile::append_in_turn(record_number& record) {
    Tally tally;
    if (count_under_lock_) {
        tally.record_count = *count_under_lock_;
    } else if (const kit_status status = read_tally_in_turn(tally); failed(status)) {
        return status;
    }
    if (tally.record_count == max_records) return error_table_full;

    const record_number added = tally.record_count + 1;
    const std::int64_t offset = layout.offset_of(added);
    const std::string rest = buffer.substr(1) + std::string(end_of_table);
    if (failed(file.write(offset, end_of_table)) || failed(file.write(offset + 1, rest)) ||
        failed(file.write(offset, std::string(1, active_mark))) ||
        failed(file.write(tally_offset, encode_tally(added)))) {
        // Some programs read up to the end mark, whatever the header counts.
        file.cut(offset);
        file.write(offset, end_of_table);
        return error_cannot_write;
    }
    buffer.front() = active_mark;
    record = buffered_record_ = added;
    if (file.locked()) count_under_lock_ = added;
    return status_ok;
}

kit_status TableFile::rewrite(record_number record) {
    return change(record, [&](std::string& stored) {
        buffer.front() = stored.front();
        buffered_record_ = record;
        stored = buffer;
    });
}

kit_status TableFile::set_mark(record_number record, char mark) {
    const kit_status status = change(record, [&](std::string& stored) { stored.front() = mark; });
    if (!failed(status) && record == buffered_record_) buffer.front() = mark;
    return status;
}

kit_status TableFile::change(record_number record, const std::function<void(std::string&)>& edit) {
    return file.in_turn(dos::Lock::exclusive, [&] {
        std::string before;
        if (const kit_status status = read_records(record, 1, before); failed(status)) {
            return status;
        }
        std::string after = before;
        edit(after);

        // The date goes first, so that an error always means that the record is as it was.
        if (failed(file.write(tally_offset, encode_last_change()))) return error_cannot_write;
        const kit_status status = file.write(layout.offset_of(record), after);
        if (failed(status)) file.write(layout.offset_of(record), before);
        return status;
    });
}

}  // namespace dbase
