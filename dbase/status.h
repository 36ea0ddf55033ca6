// What every operation of the kit answers: 0 done, positive a warning, negative an error.
//
// The kit keeps its last status. An error sticks: every later operation is refused with that same
// error until `dset_status` clears it. Only those that give something back still do their work:
// `dunlock`, `dclose`, `tclose`, `dfree` and `dexit`.
#pragma once

#include <cstdint>
#include <string_view>

namespace dbase {

// A status can become an exit code, so no low byte but that of `status_ok` is 0.
enum kit_status : std::int16_t {
    status_ok = 0,

    warning_record_deleted = 201,
    warning_value_cut = 202,
    warning_file_short = 203,

    error_cannot_open = -201,
    error_bad_handle = -202,
    error_no_such_record = -203,
    error_no_such_field = -204,
    error_invalid_date = -205,
    error_bad_date_type = -206,
    error_not_started = -207,
    error_too_many_files = -208,
    error_file_missing = -209,
    error_cannot_create = -210,
    error_cannot_read = -211,
    error_cannot_write = -212,
    error_read_only = -213,
    error_in_use = -214,
    error_locked = -215,
    error_unknown_format = -216,
    error_table_damaged = -217,
    error_table_full = -218,
    error_no_fields = -219,
    error_too_many_fields = -220,
    error_bad_field = -221,
    error_no_such_memo = -222,
    error_memo_damaged = -223,
    error_memo_too_long = -224,
    error_memo_file_damaged = -225,
    error_memo_file_full = -226,
    error_dbase4_memo = -227,
    error_table_encrypted = -228,
    error_table_in_transaction = -229,
    error_damaged_memo = -230,
};

constexpr bool failed(kit_status status) {
    return status < status_ok;
}

void dset_status(kit_status status);

// The message for the kit's last status; it begins "ERROR - " or "WARNING - " unless all is well.
std::string_view derror_text();

}  // namespace dbase
