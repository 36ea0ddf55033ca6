// Inside the kit: the layout of a .DBF file.
//
//   header        32 bytes
//       0           version: 03h, or 83h with memos; dBASE IV has 04h and 8Bh
//       1-3         last change: year - 1900, month, day
//       4-7         number of records
//       8-9         offset of the first record
//       10-11       length of a record
//       14, 15, 28  dBASE IV: transaction, encryption, .MDX index
//   descriptors   32 bytes for each field
//       0-10        name, filled with NULs
//       11          type letter
//       16, 17      length, decimal places
//   0Dh           inside the header's length, and after it whatever padding the writer liked
//   records       a blank, or * when deleted, and then the fields as text
//   1Ah           which we write but never rely on
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/calendar.h"
#include "dbase/table.h"

namespace dbase {

inline constexpr char active_mark = ' ';
inline constexpr char deleted_mark = '*';
inline constexpr std::size_t mark_length = 1;
inline constexpr std::string_view end_of_table = "\x1A";

// Where a field lies in its record.
struct FieldPlace {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// What never changes while a table is open.
struct TableLayout {
    table_info info;
    std::vector<field_info> fields;
    std::vector<FieldPlace> places;
    std::int64_t header_length = 0;
    std::int64_t record_length = 0;

    std::int64_t offset_of(std::int64_t record) const {
        return header_length + (record - 1) * record_length;
    }
};

// The header and descriptors of a table with one field too many fit into this.
inline constexpr std::size_t layout_size = 32 * (max_fields + 2);

// From the first `layout_size` bytes of a file, or all of a shorter one.
kit_status decode_layout(std::string_view bytes, TableLayout& layout);

// A whole file without records. It takes every field that `decode_layout` gives.
kit_status encode_empty_table(std::span<const field_info> fields, Dialect dialect,
                              std::string& bytes);

// Another program has ciphered the records of a table, or is changing them in a transaction that it
// may yet roll back. Either way it can be read, but a record that we wrote would be plain text
// among ciphered ones, or lost with the transaction; so every write is refused with this status.
kit_status write_refusal(const table_info& info);

// What does change. Its bytes are neighbours in the header, so one write changes all of it or none.
struct Tally {
    Day last_change;
    std::int64_t record_count = 0;
};

inline constexpr std::int64_t tally_offset = 1;
inline constexpr std::size_t tally_size = 7;

Tally decode_tally(std::string_view bytes);

// Both with today as the day of the last change; the first stops short of the count.
std::string encode_last_change();
std::string encode_tally(std::int64_t record_count);

}  // namespace dbase
