// What every operation of the kit answers: 0 done, positive a warning, negative an error.
//
// The kit keeps its last status. An error sticks: every later operation but `dexit` and `dfree` is
// refused with that same error until `dset_status` clears it.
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
};

constexpr bool failed(kit_status status) {
    return status < status_ok;
}

void dset_status(kit_status status);

// The message for the kit's last status; it begins "ERROR - " or "WARNING - " unless all is well.
std::string_view derror_text();

}  // namespace dbase
