// dBASE III tables. An open table has one record buffer, which `drget` fills and `drput` writes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/date.h"
#include "dbase/status.h"

namespace dbase {

inline constexpr int max_fields = 128;
inline constexpr int max_field_name_length = 10;
inline constexpr int max_record_data = 4000;  // the fields' bytes that dBASE III itself can open

// A handle is never given out twice, so a stale one is an error and not somebody else's table.
enum class table_handle : std::uint32_t { none };

using record_number = std::int32_t;  // from 1
using field_number = int;            // from 0

enum class Dialect : std::uint8_t { dbase3 = 1, dbase4 = 2 };

// A sum of these. The low byte names a dialect, but a file is always taken for what it is. No write
// is ever held back in a buffer, and a shared file is always locked, whether asked for or not.
using open_mode = std::uint16_t;
inline constexpr open_mode open_dbase3 = 0x001;
inline constexpr open_mode open_read_only = 0x100;
inline constexpr open_mode open_unbuffered = 0x200;
inline constexpr open_mode open_shared = 0x400;
inline constexpr open_mode open_auto_lock = 0x800;

enum class put_mode : std::uint16_t { append = 0, rewrite = 0x100 };

inline constexpr char character_field = 'C';
inline constexpr char numeric_field = 'N';
inline constexpr char date_field = 'D';
inline constexpr char logical_field = 'L';
inline constexpr char memo_field = 'M';
inline constexpr char float_field = 'F';  // dBASE IV: a number, stored as a numeric field is

constexpr bool is_number_type(char type) {
    return type == numeric_field || type == float_field;
}

// Fields of these types have one length only.
inline constexpr int date_length = 8;
inline constexpr int logical_length = 1;
inline constexpr int memo_length = 10;

struct field_info {
    std::string name;
    char type = character_field;
    int length = 0;
    int decimals = 0;
};

bool has_memo_field(std::span<const field_info> fields);

struct record_info {
    int record_length = 0;  // with the deletion mark
    int field_count = 0;
    std::string_view record = {};  // the record buffer, for as long as the table is open
};

struct table_info {
    std::string file_name;  // as it was given to `dopen`
    Dialect dialect = Dialect::dbase3;
    bool has_memo = false;
    bool has_mdx = false;
    std::uint8_t transaction = 0;
    std::uint8_t encryption = 0;
    open_mode mode = 0;
    bool locked = false;  // by `dlock`
};

// Makes the kit ready for that many open tables and memo files. No flags are defined.
kit_status init(int max_files, int flags);

// Closes whatever is open. Made to be an exit handler.
void dexit();

// A new, empty table in the place of any old one, unless that is open. It never touches a memo
// file.
kit_status dcreate(std::string_view name, std::span<const field_info> fields, Dialect dialect);

// After a warning the table is open; after an error the handle is `none`. A table that is
// encrypted, or in the middle of another program's transaction, opens for reading only whatever the
// mode: `dinfo` shows `open_read_only`, and every write of it, or of a memo file that is opened
// after it, is refused with the reason.
kit_status dopen(table_handle& table, std::string_view name, open_mode mode);
kit_status dclose(table_handle table);

kit_status dinfo(table_handle table, table_info& info);

// The status with which every write of the table would be refused, or `status_ok`: so that nothing
// need be asked for that cannot be stored. It writes nothing.
kit_status dwritable(table_handle table);

kit_status dfinfo(table_handle table, int& longest_field, std::vector<field_info>& fields);
kit_status drinfo(table_handle table, record_info& info);

// The number of records now, with those that other nodes have added.
kit_status dsize(table_handle table, record_number& count);

// The date of the last change.
kit_status dlud(table_handle table, std::string& date, date_type type);

// Reads a record into the buffer; a deleted one too, with `warning_record_deleted`.
kit_status drget(table_handle table, record_number record);

// Writes the buffer. An append is never marked deleted and gives its number; a rewrite keeps the
// mark that is in the file.
kit_status drput(table_handle table, record_number& record, put_mode mode);

// `warning_record_deleted` when the record in the buffer carries the mark.
kit_status drstat(table_handle table);

// Fills the buffer with blanks.
kit_status drblank(table_handle table);

// A field of the buffer as it is stored, trailing blanks and all. An error leaves `value` alone.
kit_status dfget(table_handle table, field_number field, std::string& value);

// The same without a copy, for scans: the view changes with the buffer.
kit_status dfget(table_handle table, field_number field, std::string_view& value);

// Stores the text left-aligned and blank-filled; one too long is cut, with `warning_value_cut`.
kit_status dfput(table_handle table, field_number field, std::string_view value);

// Set and clear the deletion mark in the file, and change nothing else of the record.
kit_status ddelete(table_handle table, record_number record);
kit_status drecall(table_handle table, record_number record);

// Puts what was written on the disk.
kit_status dflush(table_handle table);

// Keeps every other handle from reading and writing the table, so that several operations act as
// one. Other nodes wait only some seconds: never hold it while somebody types. Appends under it
// are quicker.
kit_status dlock(table_handle table);
kit_status dunlock(table_handle table);

// Removes the deleted records. Refused while the table is open anywhere else.
kit_status dpack(table_handle& table);

}  // namespace dbase
