#include "platform/host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

// The umask narrows both.
constexpr mode_t new_file_mode = 0666;
constexpr mode_t new_directory_mode = 0777;

bool is_special(const std::string& path) {
    const EntryKind kind = entry_kind(path);
    return kind == EntryKind::directory || kind == EntryKind::other;
}

int open_bits(OpenFlags flags) {
    // Should a pipe or a terminal take the file's place just now, opening it must do no harm.
    int bits = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (flags.write ? O_RDWR : O_RDONLY);
    if (flags.append) bits |= O_APPEND;
    if (flags.create) bits |= O_CREAT;
    if (flags.must_be_new) bits |= O_EXCL;
    return bits;
}

bool sync_entry(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

std::errc last_error() {
    return static_cast<std::errc>(errno);
}

EntryKind entry_kind(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return EntryKind::missing;
    if (S_ISLNK(status.st_mode) && stat(path.c_str(), &status) != 0) return EntryKind::other;
    if (S_ISREG(status.st_mode)) return EntryKind::file;
    return S_ISDIR(status.st_mode) ? EntryKind::directory : EntryKind::other;
}

bool is_executable(const std::string& path) {
    return entry_kind(path) == EntryKind::file && access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> real_path(const std::string& path) {
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return std::nullopt;
    return resolved;
}

std::vector<std::string> list_directory(const std::string& path) {
    std::vector<std::string> names;
    DIR* directory = opendir(path.c_str());
    if (!directory) return names;
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(directory);
    return names;
}

std::optional<std::string> working_directory() {
    char path[PATH_MAX];
    if (!getcwd(path, sizeof path)) return std::nullopt;
    return path;
}

bool set_working_directory(const std::string& path) {
    return chdir(path.c_str()) == 0;
}

bool make_directory(const std::string& path) {
    return mkdir(path.c_str(), new_directory_mode) == 0;
}

std::optional<std::string> make_private_directory(const std::string& prefix) {
    std::string path = prefix + "XXXXXX";
    if (!mkdtemp(path.data())) return std::nullopt;
    return path;
}

bool remove_file(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

void remove_tree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// As far as we are allowed to: only root can give a file away, but a member can set its group.
void copy_ownership(const std::string& model, const std::string& path) {
    struct stat status;
    if (stat(model.c_str(), &status) != 0) return;
    if (chown(path.c_str(), status.st_uid, status.st_gid) != 0) {
        [[maybe_unused]] const int result = chown(path.c_str(), geteuid(), status.st_gid);
    }
    chmod(path.c_str(), status.st_mode & ACCESSPERMS);
}

bool replace_file(const std::string& from, const std::string& to) {
    const std::string target = real_path(to).value_or(to);
    if (entry_kind(target) == EntryKind::file) copy_ownership(target, from);
    if (!sync_entry(from) || std::rename(from.c_str(), target.c_str()) != 0) return false;
    sync_entry(target.substr(0, target.rfind('/') + 1));
    return true;
}

bool copy_file(const std::string& from, const std::string& to) {
    std::error_code error;
    if (std::filesystem::copy_file(from, to, error)) {
        std::filesystem::last_write_time(to, std::filesystem::last_write_time(from, error), error);
        return true;
    }
    errno = error.value();
    return false;
}

std::optional<int> open_file(const std::string& path, OpenFlags flags) {
    if (!flags.must_be_new && is_special(path)) {
        errno = EACCES;
        return std::nullopt;
    }
    const int descriptor = open(path.c_str(), open_bits(flags), new_file_mode);
    if (descriptor < 0) return std::nullopt;
    if (descriptor > STDERR_FILENO) return descriptor;

    // A standard stream was closed. In its place, the file would get what is meant for the screen.
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(descriptor);
    return moved < 0 ? std::nullopt : std::optional(moved);
}

void close_file(int descriptor) {
    close(descriptor);
}

bool is_file_at(int descriptor, const std::string& path) {
    struct stat opened, named;
    return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
           S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::optional<std::size_t> read_file(int descriptor, std::span<char> buffer,
                                     std::optional<std::int64_t> offset) {
    std::span<char> rest = buffer;
    while (!rest.empty()) {
        const ssize_t count = offset ? pread(descriptor, rest.data(), rest.size(), *offset)
                                     : read(descriptor, rest.data(), rest.size());
        if (count == 0) break;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        rest = rest.subspan(count);
        if (offset) *offset += count;
    }
    return buffer.size() - rest.size();
}

bool write_file(int descriptor, std::string_view bytes, std::optional<std::int64_t> offset) {
    while (!bytes.empty()) {
        const ssize_t count = offset ? pwrite(descriptor, bytes.data(), bytes.size(), *offset)
                                     : write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(count);
        if (offset) *offset += count;
    }
    return true;
}

std::optional<std::int64_t> file_length(int descriptor) {
    struct stat status;
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    return status.st_size;
}

bool set_file_length(int descriptor, std::int64_t length) {
    return ftruncate(descriptor, length) == 0;
}

bool sync_file(int descriptor) {
    return fdatasync(descriptor) == 0;
}

void start_sync(int descriptor) {
    sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
}

}  // namespace host
