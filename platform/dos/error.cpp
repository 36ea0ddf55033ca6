/*
 * Keeps the reason of the latest failure as one DOS error code for the whole process. Failing
 * operations store it through `fail` or, when the host refused, through `take_host_error`, which
 * translates the host's code first. Callers then read it as a number, as text or through the
 * yes-or-no questions at the end. Success does not clear it, so it means something only right
 * after an operation has reported failure.
 */
#include "platform/dos/error.h"

#include <algorithm>

#include "platform/dos/system.h"
#include "platform/host/files.h"

namespace dos {
namespace {

struct ErrorText {
    Error error;
    std::string_view text;
};

// `error_text` searches this by code, so the order is free. A code without a row reads "Unknown
// error".
constexpr ErrorText error_texts[] = {
    {Error::none, "No error"},
    {Error::file_not_found, "No such file or directory"},
    {Error::path_not_found, "Path not found"},
    {Error::too_many_open_files, "Too many open files"},
    {Error::access_denied, "Permission denied"},
    {Error::invalid_handle, "File is not open for that"},
    {Error::out_of_memory, "Out of memory"},
    {Error::invalid_format, "Not a program"},
    {Error::invalid_drive, "No such drive"},
    {Error::not_same_device, "Not on the same disk"},
    {Error::write_protected, "Disk is write-protected"},
    {Error::general_failure, "Input or output failed"},
    {Error::sharing_violation, "Sharing violation"},
    {Error::lock_violation, "Lock violation"},
    {Error::disk_full, "Disk full"},
    {Error::file_exists, "File already exists"},
    {Error::invalid_parameter, "Invalid argument"},
};

Error last_failure = Error::none;

// Several host errors share one DOS code, so the way back is lost. A code not listed, even 0 for
// no error, becomes `general_failure`.
Error translate(std::errc host_error) {
    using enum std::errc;
    switch (host_error) {
        case no_such_file_or_directory: return Error::file_not_found;
        case not_a_directory:
        case filename_too_long:
        case too_many_symbolic_link_levels: return Error::path_not_found;
        case too_many_files_open:
        case too_many_files_open_in_system: return Error::too_many_open_files;
        case permission_denied:
        case operation_not_permitted:
        case is_a_directory:
        case text_file_busy: return Error::access_denied;
        case bad_file_descriptor: return Error::invalid_handle;
        case not_enough_memory: return Error::out_of_memory;
        case executable_format_error: return Error::invalid_format;
        case cross_device_link: return Error::not_same_device;
        case read_only_file_system: return Error::write_protected;
        // This is how a lock held by another shows up. `File::change_sharing` turns it into
        // `sharing_violation` when the claim is on the whole file.
        case resource_unavailable_try_again: return Error::lock_violation;
        case no_space_on_device:
        case file_too_large: return Error::disk_full;
        case file_exists: return Error::file_exists;
        case invalid_argument: return Error::invalid_parameter;
        default: return Error::general_failure;
    }
}

}  // namespace

bool fail(Error error) {
    last_failure = error;
    return false;
}

void take_host_error() {
    last_failure = translate(host::last_error());
}

int error_number() {
    return static_cast<int>(last_failure);
}

std::string error_text(int number) {
    // The enum rests on int, so a number without an enumerator may be converted too: 5 gives
    // "Permission denied", 1 finds no row.
    const auto* entry = std::ranges::find(error_texts, Error{number}, &ErrorText::error);
    return std::string(entry == std::end(error_texts) ? "Unknown error" : entry->text);
}

bool error_is_not_found() {
    return last_failure == Error::file_not_found || last_failure == Error::path_not_found;
}

bool error_is_file_exists() {
    return last_failure == Error::file_exists;
}

bool error_is_sharing_violation() {
    return last_failure == Error::sharing_violation || last_failure == Error::lock_violation;
}

}  // namespace dos
