/*
 * Implements the public table calls as thin wrappers that find the open table behind a handle and
 * pass the work to its `TableFile`. Calls that change the file go through `writing_operation`,
 * calls on one field through `field_operation`, and those that give something back through
 * `releasing_operation`. Field calls touch only the record buffer: a record is fetched with
 * `drget`, edited with `dfput`, and reaches the file with `drput`.
 */
#include "dbase/table.h"

#include <algorithm>

#include "dbase/open_files.h"
#include "dbase/pack.h"
#include "dbase/replacement.h"

namespace dbase {
namespace {

// What one handle writes, every other handle of this process reads at once.
kit_status writing_operation(table_handle handle, auto work) {
    return operation(handle, [&](TableFile& table) {
        // Asked first, so a refused write costs no handle its read-ahead.
        if (const kit_status refusal = table.check_writable(); failed(refusal)) return refusal;
        // Records read ahead are served from memory, so another handle on the same file would go
        // on returning the old contents. The paths can be compared as text because each was
        // resolved when its file was opened. The loop includes the writing table itself.
        open_files.tables.for_each([&](TableFile& other) {
            if (other.file.path() == table.file.path()) other.read_ahead.drop();
        });
        return work(table);
    });
}

// The work is given the field's bytes in the record buffer.
kit_status field_operation(table_handle handle, field_number field, auto work) {
    return operation(handle, [&](TableFile& table) {
        // The count is taken as signed, so that a negative field number compares correctly. With 5
        // fields, 0 to 4 pass.
        if (field < 0 || field >= std::ssize(table.layout.places)) return error_no_such_field;
        const FieldPlace place = table.layout.places[field];
        // The span points into the buffer itself, so what the work writes there is what the next
        // `drput` stores.
        return work(std::span(table.buffer.data() + place.offset, place.length));
    });
}

}  // namespace

bool has_memo_field(std::span<const field_info> fields) {
    return std::ranges::find(fields, memo_field, &field_info::type) != fields.end();
}

kit_status dcreate(std::string_view name, std::span<const field_info> fields, Dialect dialect) {
    return operation([&] {
        std::string bytes;
        // The whole table is built in memory before any file is touched, so a bad field list
        // leaves an old table as it was.
        const kit_status status = encode_empty_table(fields, dialect, bytes);
        return failed(status) ? status : create_file(name, bytes);
    });
}

kit_status dopen(table_handle& table, std::string_view name, open_mode mode) {
    // Outside the operation, so the handle is `none` even when the operation is refused before its
    // work begins.
    table = table_handle::none;
    return operation([&] {
        if (const kit_status status = check_room(); failed(status)) return status;
        auto opened = std::make_unique<TableFile>();
        const kit_status status = opened->open(name, mode);
        // A warning passes this test, so a short table is still opened. After an error `opened`
        // goes out of scope and takes the file with it.
        if (!failed(status)) table = open_files.tables.add(std::move(opened));
        return status;
    });
}

kit_status dclose(table_handle handle) {
    return releasing_operation([&] {
        const kit_status status = open_files.tables.with(handle, [](TableFile& table) {
            table.unlock();  // nobody need wait for the disk
            return commit_table(table);
        });
        // Done whatever the commit answered: the handle is gone even if the disk failed, and the
        // status still tells the caller.
        open_files.tables.remove(handle);
        return status;
    });
}

kit_status dinfo(table_handle handle, table_info& info) {
    return operation(handle, [&](const TableFile& table) {
        info = table.layout.info;
        // The layout's copy of this flag is not kept up to date, so it is filled in from the file
        // on each call.
        info.locked = table.file.locked();
        return status_ok;
    });
}

kit_status dwritable(table_handle handle) {
    return operation(handle, [](const TableFile& table) {
        // Must come before the test of the mode. An encrypted table also carries `open_read_only`,
        // set when it was opened, and the other order would hide the real reason behind
        // `error_read_only`.
        if (const kit_status refusal = table.check_writable(); failed(refusal)) return refusal;
        return table.layout.info.mode & open_read_only ? error_read_only : status_ok;
    });
}

kit_status dfinfo(table_handle handle, int& longest_field, std::vector<field_info>& fields) {
    return operation(handle, [&](const TableFile& table) {
        fields = table.layout.fields;
        // Dereferences the result at once, so the layout must hold at least one field.
        longest_field = std::ranges::max_element(fields, {}, &field_info::length)->length;
        return status_ok;
    });
}

kit_status drinfo(table_handle handle, record_info& info) {
    return operation(handle, [&](const TableFile& table) {
        info.record_length = table.layout.record_length;
        info.field_count = table.layout.places.size();
        info.record = table.buffer;
        return status_ok;
    });
}

kit_status dsize(table_handle handle, record_number& count) {
    return operation(handle, [&](TableFile& table) {
        Tally tally;
        if (const kit_status status = table.read_tally(tally); failed(status)) return status;
        // A count lowered to fit a short file is given as a plain success: the warning goes no
        // further than `read_tally`.
        count = tally.record_count;
        return status_ok;
    });
}

kit_status dlud(table_handle handle, std::string& date, date_type type) {
    return operation(handle, [&](TableFile& table) {
        Tally tally;
        const kit_status status = table.read_tally(tally);
        return failed(status) ? status : format_day(date, tally.last_change, type);
    });
}

kit_status drget(table_handle handle, record_number record) {
    return operation(handle, [&](TableFile& table) { return table.read(record); });
}

kit_status drput(table_handle handle, record_number& record, put_mode mode) {
    return writing_operation(handle, [&](TableFile& table) {
        // An append ignores the number passed in and overwrites it: with 7 records in the table it
        // becomes 8. A rewrite needs the number of an existing record and leaves the variable
        // alone.
        return mode == put_mode::append ? table.append(record) : table.rewrite(record);
    });
}

kit_status drstat(table_handle handle) {
    return operation(handle, [](const TableFile& table) { return table.buffer_status(); });
}

kit_status drblank(table_handle handle) {
    return operation(handle, [](TableFile& table) {
        // The buffer then belongs to no record, so a later `ddelete` does not mark it.
        table.blank_buffer();
        return status_ok;
    });
}

kit_status dfget(table_handle table, field_number field, std::string& value) {
    return field_operation(table, field, [&](std::span<const char> bytes) {
        value.assign(bytes.data(), bytes.size());
        return status_ok;
    });
}

kit_status dfget(table_handle table, field_number field, std::string_view& value) {
    return field_operation(table, field, [&](std::span<const char> bytes) {
        value = {bytes.data(), bytes.size()};
        return status_ok;
    });
}

kit_status dfput(table_handle table, field_number field, std::string_view value) {
    return field_operation(table, field, [&](std::span<char> bytes) {
        // Decided before the move, which may overwrite `value` if that is a view of the buffer. In
        // a field of 2, "AB  " fits without a warning, while "ABC" is stored as "AB" with one.
        const bool cut = value.find_first_not_of(' ', bytes.size()) != std::string_view::npos;
        const std::size_t length = std::min(value.size(), bytes.size());
        std::string::traits_type::move(bytes.data(), value.data(), length);  // they may overlap
        std::ranges::fill(bytes.subspan(length), ' ');
        return cut ? warning_value_cut : status_ok;
    });
}

kit_status ddelete(table_handle handle, record_number record) {
    return writing_operation(
        handle, [&](TableFile& table) { return table.set_mark(record, deleted_mark); });
}

kit_status drecall(table_handle handle, record_number record) {
    return writing_operation(handle,
                             [&](TableFile& table) { return table.set_mark(record, active_mark); });
}

kit_status dflush(table_handle table) {
    return operation(table, commit_table);
}

kit_status dlock(table_handle handle) {
    // Drops the read-ahead before locking, so reads under the lock see what other nodes wrote
    // earlier.
    return operation(handle, [](TableFile& table) { return table.lock(); });
}

kit_status dunlock(table_handle handle) {
    return releasing_operation([&] {
        return open_files.tables.with(handle, [](TableFile& table) {
            // Also forgets the record count kept for quick appends, since other nodes may append
            // from now on.
            table.unlock();
            return status_ok;
        });
    });
}

kit_status dpack(table_handle& table) {
    // The handle is passed on by value, so the caller's variable keeps its value.
    return writing_operation(table, pack_records);
}

}  // namespace dbase
