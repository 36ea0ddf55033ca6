#include "platform/dos/file.h"

#include <algorithm>
#include <utility>

#include "platform/dos/error.h"
#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "platform/dos/text.h"
#include "platform/host/files.h"
#include "platform/host/locks.h"

namespace dos {
namespace {

// Every open file holds a lock on this one byte, far beyond any data: a shared lock when it denies
// nothing, an exclusive one when it denies all.
constexpr std::int64_t sharing_byte = std::int64_t{1} << 62;

// The host lets newcomers pass a waiting writer, so enough of them would keep it out for ever.
// Hence each region has a gate, this far beyond it, which a waiting writer holds shut.
constexpr std::int64_t gate_distance = sharing_byte / 2;

// Whoever comes to the gate may itself hold what the writer is waiting for.
constexpr std::chrono::milliseconds max_wait_at_gate{1000};

constexpr int max_open_attempts = 16;
constexpr std::size_t read_chunk_size = 64 * 1024;

std::optional<int> open_on_host(const std::string& path, OpenMode mode) {
    // The host grants an exclusive lock only to a descriptor that can write.
    const bool write = mode.access != Access::read || mode.sharing == Sharing::deny_all ||
                       mode.creation == Creation::always;
    return host::open_file(path, {.write = write,
                                  .append = mode.access == Access::append,
                                  .create = mode.creation != Creation::never,
                                  .must_be_new = mode.creation == Creation::new_only});
}

// To the host a length of 0 means all the rest, the sharing byte included.
bool is_lockable(Region region) {
    return region.offset >= 0 && region.length > 0 &&
           region.length <= gate_distance - region.offset;
}

Region gate_of(Region region) {
    return {region.offset + gate_distance, region.length};
}

bool set_lock(int descriptor, Region region, host::LockKind kind,
              std::chrono::milliseconds patience = {}) {
    return checked(host::set_lock(descriptor, region.offset, region.length, kind, patience));
}

// A writer keeps the gate until it has the region; a reader only passes through.
bool lock_in_turn(int descriptor, Region region, host::LockKind kind,
                  std::chrono::milliseconds patience) {
    const auto start = std::chrono::steady_clock::now();
    const Region gate = gate_of(region);
    host::set_lock(descriptor, gate.offset, gate.length, kind,
                   std::min(patience, max_wait_at_gate));
    if (kind == host::LockKind::shared) set_lock(descriptor, gate, host::LockKind::none);

    patience -=
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    const bool locked = set_lock(descriptor, region, kind, patience);
    set_lock(descriptor, gate, host::LockKind::none);
    return locked;
}

}  // namespace

File::File(std::string_view path, OpenMode mode)
    : text_(mode.text), writable_(mode.access != Access::read) {
    const auto name = host_path(path);
    if (!name || !open_shared(*name, mode)) return;

    // Only now that nobody denies it may the file be emptied.
    if (mode.creation == Creation::always && !checked(host::set_file_length(descriptor_, 0))) {
        close();
    }
}

// A file can be replaced between our opening it and our claim on it, as a table is when it is
// packed. The claim would then be on a file that nobody will ever see again.
bool File::open_shared(const std::string& name, OpenMode mode) {
    for (int attempt = 0; attempt < max_open_attempts; ++attempt) {
        auto descriptor = open_on_host(name, mode);
        if (!descriptor && mode.access == Access::read && mode.sharing == Sharing::deny_all) {
            mode.sharing = Sharing::deny_none;  // a file that we cannot write can still be read
            descriptor = open_on_host(name, mode);
        }
        if (!checked(descriptor)) return false;

        descriptor_ = *descriptor;
        const bool claimed = change_sharing(mode.sharing, mode.patience);
        const bool current = host::is_file_at(descriptor_, name);
        if (claimed && current) return true;
        close();
        if (current) return false;
    }
    return fail(Error::sharing_violation);
}

File::File(File&& other) noexcept {
    *this = std::move(other);
}

File& File::operator=(File&& other) noexcept {
    if (this == &other) return *this;
    close();
    descriptor_ = std::exchange(other.descriptor_, -1);
    text_ = other.text_;
    writable_ = other.writable_;
    return *this;
}

File::~File() {
    close();
}

void File::close() {
    if (*this) host::close_file(std::exchange(descriptor_, -1));
}

std::optional<std::size_t> File::read(std::span<char> buffer) {
    return checked(host::read_file(descriptor_, buffer, std::nullopt));
}

std::optional<std::size_t> File::read_at(std::int64_t offset, std::span<char> buffer) {
    return checked(host::read_file(descriptor_, buffer, offset));
}

bool File::write(std::string_view bytes) {
    if (!writable_) return fail(Error::access_denied);
    if (!text_) return checked(host::write_file(descriptor_, bytes, std::nullopt));
    return checked(host::write_file(descriptor_, with_dos_line_ends(bytes), std::nullopt));
}

bool File::write_at(std::int64_t offset, std::string_view bytes) {
    if (!writable_) return fail(Error::access_denied);
    return checked(host::write_file(descriptor_, bytes, offset));
}

std::optional<std::string> File::read_up_to(std::size_t limit) {
    std::string bytes;
    while (bytes.size() < limit) {
        const std::size_t start = bytes.size();
        const std::size_t wanted = std::min(limit - start, read_chunk_size);
        bytes.resize(start + wanted);
        const auto count = read(std::span(bytes).subspan(start));
        if (!count) return std::nullopt;
        bytes.resize(start + *count);
        if (*count < wanted) break;
    }
    return bytes;
}

std::optional<std::int64_t> File::length() const {
    return checked(host::file_length(descriptor_));
}

bool File::set_length(std::int64_t length) {
    if (!writable_) return fail(Error::access_denied);
    return checked(host::set_file_length(descriptor_, length));
}

bool File::commit() {
    return checked(host::sync_file(descriptor_));
}

void File::start_commit() {
    host::start_sync(descriptor_);
}

bool File::lock(Region region, Lock kind, std::chrono::milliseconds patience) {
    if (!is_lockable(region)) return fail(Error::invalid_parameter);
    const auto wanted = kind == Lock::shared ? host::LockKind::shared : host::LockKind::exclusive;
    const Region gate = gate_of(region);
    const bool gate_shut = host::is_locked_exclusively(descriptor_, gate.offset, gate.length);
    if (!gate_shut && host::set_lock(descriptor_, region.offset, region.length, wanted)) {
        return true;
    }
    return lock_in_turn(descriptor_, region, wanted, patience);
}

void File::unlock(Region region) {
    if (is_lockable(region)) set_lock(descriptor_, region, host::LockKind::none);
}

bool File::change_sharing(Sharing sharing, std::chrono::milliseconds patience) {
    const auto kind =
        sharing == Sharing::deny_all ? host::LockKind::exclusive : host::LockKind::shared;
    if (set_lock(descriptor_, {sharing_byte, 1}, kind, patience)) return true;
    return error_is_sharing_violation() ? fail(Error::sharing_violation) : false;
}

bool File::is_at(std::string_view path) const {
    const auto name = host_path(path);
    return name && host::is_file_at(descriptor_, *name);
}

bool remove_file(std::string_view path) {
    const auto name = host_path(path);
    return name && checked(host::remove_file(*name));
}

void copy_permissions(std::string_view from, std::string_view to) {
    const auto model = host_path(from);
    const auto name = host_path(to);
    if (model && name) host::copy_ownership(*model, *name);
}

bool rename_file(std::string_view from, std::string_view to) {
    const auto old_name = host_path(from);
    const auto new_name = host_path(to);
    return old_name && new_name && checked(host::replace_file(*old_name, *new_name));
}

}  // namespace dos
