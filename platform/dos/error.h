// How the operations of this layer leave their reason in `error_number`.
#pragma once

namespace dos {

enum class Error {
    none = 0,
    file_not_found = 2,
    path_not_found = 3,
    too_many_open_files = 4,
    access_denied = 5,
    invalid_handle = 6,
    out_of_memory = 8,
    invalid_format = 11,
    invalid_drive = 15,
    not_same_device = 17,
    write_protected = 19,
    general_failure = 31,
    sharing_violation = 32,
    lock_violation = 33,
    disk_full = 39,
    file_exists = 80,
    invalid_parameter = 87,
};

// Gives false, so that a failing operation can end with `return fail(...)`.
bool fail(Error error);

// These pass on what the host has just answered, and take its reason if that is a failure.
void take_host_error();

template <typename Result>
Result checked(Result result) {
    if (!result) take_host_error();
    return result;
}

}  // namespace dos
