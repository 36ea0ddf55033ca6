/*
 * Fills a table with numbered jobs, keeps a fresh copy of it in UNPACKED, and checks what a pack,
 * finished or killed, has made of the working files. A record's contents follow from its number,
 * the record count and the kind of memos, so the checks build each expected record anew through
 * row() and keep no list. The constructor writes the copy first and then uses restore() to lay the
 * working files out, the same way as after a pack.
 */
#include "bench/stock.h"

#include <algorithm>
#include <array>
#include <utility>

#include "bench/run.h"

namespace bench {
namespace {

constexpr std::array owners{"ANN LEE", "JOHN SMITH", "MARY JONES", "OLA NORDMANN", "EVE ZIMMER"};
constexpr std::array items{"Letterheads on laid paper", "Business cards, two colours",
                           "Posters for the autumn bazaar"};

// One memo in so many is too long for one block.
constexpr int long_memo_interval = 7;
constexpr int long_memo_length = 700;
constexpr int short_memo_length = 200;

// The last record is never among them.
bool is_deleted(int number) {
    // This holds while the record count does not end in 1: jobs 1, 11 and 21 are deleted, 10 and
    // 20 are not.
    return number % 10 == 1;
}

bool has_memo(int number) {
    return number % 3 == 0;
}

std::string memo_of(int number) {
    // Only multiples of 3 have memos, so the long ones fall on jobs 21, 42, 63 and so on. Job 42
    // gets 13 + 2 + 700 = 715 characters.
    const int length = number % long_memo_interval == 0 ? long_memo_length : short_memo_length;
    return "Notes on job " + std::to_string(number) + std::string(length, '.');
}

}  // namespace

Stock::Stock(int record_count, Memos memos) : record_count_(record_count), memos_(memos) {
    test::Rows rows;
    std::vector<int> deleted;
    for (int number = 1; number <= record_count; ++number) {
        rows.push_back(row(number));
        if (is_deleted(number)) deleted.push_back(number);
    }
    // The widths add up to 99, and the deletion mark before each record makes it 100 bytes. NOTES
    // is 10 wide with or without memos, so both kinds of table have records of the same length.
    const std::vector<test::Field> fields = {{"OWNER", 'C', 20},
                                             {"JOB", 'N', 9},
                                             {"ITEM", 'C', 32},
                                             {"DUE", 'D', 8},
                                             {"NOTES", memos == Memos::some ? 'M' : 'C', 10},
                                             {"STATE", 'C', 20}};
    serve(fields);
    test::write_table(path("UNPACKED/ORDERS.DBF"), fields, rows, deleted);
    test::output_of({"sh", "-c", "sync UNPACKED/*"}, path());
    restore();
}

// With --remove-destination each file is unlinked before it is copied, so a program that still has
// the old one open does not see it change.
void Stock::restore() const {
    test::output_of({"sh", "-c", "cp --remove-destination UNPACKED/* . && sync " + files()},
                    path());
}

std::string Stock::files() const {
    return memos_ == Memos::some ? "ORDERS.DBF ORDERS.DBT" : "ORDERS.DBF";
}

// Works before and after a pack, since deleted jobs are skipped here. count is both the next index
// and the number matched: of 12 jobs, 1 and 11 are skipped, so job 2 is compared with found[0] and
// job 12 with found[9].
void Stock::require_intact() const {
    const test::Rows found = records();
    std::size_t count = 0;
    for (int number = 1; number <= record_count_; ++number) {
        if (is_deleted(number)) continue;
        require(count < found.size() && found[count++] == row(number),
                "dbfread does not find job " + std::to_string(number) + " as it was");
    }
    require(count == found.size(), "dbfread finds too many records");

    const std::string listing = test::output_of({"dbview", "-b", "ORDERS.DBF"}, path());
    require(std::cmp_equal(std::ranges::count(listing, '\n'), count), "dbview counts otherwise");
}

void Stock::require_packed() const {
    require_intact();
    require(test::read_table(path("ORDERS.DBF"), test::Records::deleted).empty(),
            "the pack left deleted records");
    // The first job that is both deleted and has a memo is 21, so the memo file can only shrink in
    // a table of at least 21 records. Memos::none is tested first because file_size throws if
    // there is no file.
    require(memos_ == Memos::none || std::filesystem::file_size(path("ORDERS.DBT")) <
                                         std::filesystem::file_size(path("UNPACKED/ORDERS.DBT")),
            "the pack left the memos of deleted records");
}

test::Row Stock::row(int number) const {
    return {owners[number % owners.size()],
            std::to_string(number),
            items[number % items.size()],
            "19950615",
            memos_ == Memos::some && has_memo(number) ? memo_of(number) : "",
            number == record_count_ ? rare_word : "delivered"};
}

}  // namespace bench
