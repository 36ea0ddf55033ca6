/*
 * Wraps one open file handle and turns the outcome of each host call into a kit status. `open`
 * fixes the path and mode, from which the access, the sharing and the kind of lock are later
 * derived. Two flags carry state between calls: `locked_` says that a turn is held beyond one
 * operation, and `written_` that a commit is still owed.
 */
#include "dbase/shared_file.h"

#include <chrono>
#include <utility>

#include "platform/dos/path.h"
#include "platform/dos/system.h"

namespace dbase {
namespace {

constexpr dos::Region turn_region = {.offset = 0, .length = 1};
// Bounds the wait for an open as well as the wait for a turn.
constexpr std::chrono::seconds patience{5};

// Reads the host's last error, so it must be called straight after the failed open.
kit_status open_failure() {
    if (dos::error_is_sharing_violation()) return error_in_use;
    return dos::error_is_not_found() ? error_file_missing : error_cannot_open;
}

}  // namespace

kit_status SharedFile::open(std::string_view name, open_mode mode) {
    const auto path = dos::real_path(name);
    if (!path) return error_file_missing;
    path_ = *path;
    // Set before the open, because `read_only()` and `sharing()` read it.
    mode_ = mode;
    file_ = dos::File(path_, {.access = read_only() ? dos::Access::read : dos::Access::read_write,
                              .sharing = sharing(),
                              .patience = patience});
    return file_ ? status_ok : open_failure();
}

kit_status SharedFile::read(std::int64_t offset, std::size_t count, std::string& bytes) {
    bytes.resize(count);
    const auto found = file_.read_at(offset, bytes);
    // A short read is no error: asked for 100 bytes with 40 left, it gives 40 and `status_ok`.
    bytes.resize(found.value_or(0));
    return found ? status_ok : error_cannot_read;
}

kit_status SharedFile::write(std::int64_t offset, std::string_view bytes) {
    // Set before the outcome is known, since a write that fails may still have stored something.
    written_ = true;
    return file_.write_at(offset, bytes) ? status_ok : error_cannot_write;
}

kit_status SharedFile::length(std::int64_t& length) const {
    const auto found = file_.length();
    length = found.value_or(0);
    return found ? status_ok : error_cannot_read;
}

kit_status SharedFile::cut(std::int64_t length) {
    written_ = true;
    return file_.set_length(length) ? status_ok : error_cannot_write;
}

kit_status SharedFile::commit() {
    // If this fails, `written_` stays set and the next commit tries again.
    if (written_ && !file_.commit()) return error_cannot_write;
    written_ = false;
    return status_ok;
}

// A handle that cannot write can only keep the writers out, which is all that it needs.
kit_status SharedFile::lock() {
    if (locked_) return status_ok;
    const kit_status status = take_turn(read_only() ? dos::Lock::shared : dos::Lock::exclusive);
    locked_ = !failed(status);
    return status;
}

void SharedFile::unlock() {
    // The flag is cleared as it is tested, so a second unlock does nothing.
    if (std::exchange(locked_, false)) end_turn();
}

void SharedFile::continue_with(dos::File successor) {
    file_ = std::move(successor);
    written_ = false;
    // The lock belonged to the handle just replaced, so the turn must be taken again on the new
    // one. If that fails, the handle counts as unlocked.
    if (locked_) locked_ = !failed(take_turn(dos::Lock::exclusive));
}

dos::Sharing SharedFile::sharing() const {
    return mode_ & open_shared ? dos::Sharing::deny_none : dos::Sharing::deny_all;
}

kit_status SharedFile::take_turn(dos::Lock kind) {
    return file_.lock(turn_region, kind, patience) ? status_ok : error_locked;
}

void SharedFile::end_turn() {
    file_.unlock(turn_region);
}

// If the sysop has moved the file away since, its name may be another file's by now.
kit_status SharedFile::claim() {
    if (read_only()) return error_read_only;
    if (!file_.is_at(path_)) return error_file_missing;
    return file_.change_sharing(dos::Sharing::deny_all) ? status_ok : error_in_use;
}

void SharedFile::end_claim() {
    // After `continue_with` this acts on the successor, which was opened denying all; for a shared
    // table it lets the others in again.
    file_.change_sharing(sharing());
}

}  // namespace dbase
