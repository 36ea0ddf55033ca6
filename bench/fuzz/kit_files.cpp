// Any .DBF and .DBT file in the kit: opened, read, appended to and packed.
#include "bench/fuzz/harness/tables.h"
#include "bench/fuzz/harness/target.h"
#include "dbase/memo.h"
#include "dbase/table.h"
#include "platform/dos/text.h"

namespace fuzz {
namespace {

constexpr dbase::open_mode shared = dbase::open_dbase3 | dbase::open_shared;
constexpr std::string_view new_memo = "The new memo";

// `memos` may still be `none` after a refused `topen`; the steps go on all the same.
struct OpenTable {
    dbase::table_handle table = dbase::table_handle::none;
    dbase::memo_handle memos = dbase::memo_handle::none;
    std::vector<dbase::field_info> fields = {};
};

// The kit may refuse; that must not keep the next step from being tried.
bool done(dbase::kit_status status) {
    dbase::dset_status(dbase::status_ok);
    return !dbase::failed(status);
}

// The values, with each memo's text in the place of its number.
test::Row read_row(const OpenTable& open) {
    test::Row row;
    for (const dbase::field_info& field : open.fields) {
        std::string value;
        // The row grows by one value for each field, so its size is the number of the field to
        // read next.
        require(done(dbase::dfget(open.table, static_cast<int>(row.size()), value)), "no field");
        if (field.type == dbase::memo_field) {
            // The number is taken out before the memo is read, so it cannot stand in for a text
            // that the kit refuses. Rows then compare by their texts, even if a pack moves the
            // memos to other blocks.
            const dbase::block_number block = dos::text_to_long(std::exchange(value, {}));
            done(dbase::trget(open.memos, block, value,
                              dbase::memo_read_mode::without_soft_returns));
        }
        row.push_back(value);
    }
    return row;
}

// Keeps only the records read with `status_ok`. One that gives a warning or fails is passed over,
// which lets the rows before and after a pack be compared.
test::Rows active_rows(const OpenTable& open) {
    dbase::record_number count = 0;
    done(dbase::dsize(open.table, count));
    test::Rows rows;
    for (dbase::record_number record = 1; record <= count; ++record) {
        const dbase::kit_status status = dbase::drget(open.table, record);
        if (done(status) && status == dbase::status_ok) rows.push_back(read_row(open));
    }
    return rows;
}

// Every field but a memo is given "1", whatever its type. Where the kit refuses that, the field
// keeps what `drblank` left.
void append_record(const OpenTable& open) {
    dbase::drblank(open.table);
    for (dbase::field_number field = 0; field < std::ssize(open.fields); ++field) {
        dbase::block_number block = 0;
        if (open.fields[field].type != dbase::memo_field) {
            done(dbase::dfput(open.table, field, "1"));
        } else if (done(dbase::trput(open.memos, block, new_memo, dbase::no_soft_lines))) {
            done(dbase::dfput(open.table, field, std::to_string(block)));
        }
    }
    // Taken from the record in hand before it is written, so values that were refused or reshaped
    // are already in it. Reading it later would not do, since `active_rows` goes through all the
    // records.
    const test::Row row = read_row(open);
    dbase::record_number record = 0;
    if (!done(dbase::drput(open.table, record, dbase::put_mode::append))) return;
    require(active_rows(open).back() == row, "the appended record reads back changed");
}

// Record 1 is deleted first, to give the pack something to remove. With four records, `before`
// holds the other three, and both packs must leave those three as they were, in the same order.
void pack(OpenTable& open) {
    done(dbase::ddelete(open.table, 1));
    const test::Rows before = active_rows(open);
    done(dbase::dpack(open.table));
    require(active_rows(open) == before, "the pack has changed a record");
    done(dbase::tpack(open.table, open.memos));
    require(active_rows(open) == before, "the pack has changed a memo");
}

}  // namespace

const int mutations_in_tests = 200;

std::vector<std::string> seeds() {
    return table_seeds();
}

// A table that the kit will not open is no fault, and only `dexit` follows. Otherwise the records
// are read before anything is written, then one is appended, and the pack comes last because it
// deletes.
void try_input(std::string_view input) {
    const test::Scratch directory;
    write_table_files(directory, input);
    constexpr int table_and_memos = 2;
    dbase::init(table_and_memos, 0);

    if (OpenTable open; done(dbase::dopen(open.table, directory.path("ORDERS.DBF"), shared))) {
        done(dbase::topen(open.memos, directory.path("ORDERS.DBT"), shared));
        int longest_field = 0;
        dbase::dfinfo(open.table, longest_field, open.fields);
        std::string date;
        done(dbase::dlud(open.table, date, dbase::gregorian_date));

        // The rows are not used: what is tried here is reading the file as it came.
        active_rows(open);
        append_record(open);
        pack(open);
    }
    dbase::dexit();
}

}  // namespace fuzz
