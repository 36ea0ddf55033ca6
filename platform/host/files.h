// The host's files and directories, by absolute host path. Whatever fails says why in `last_error`.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace host {

std::errc last_error();

// Links are followed; one that leads nowhere is `other`, like a device or a pipe.
enum class EntryKind { missing, file, directory, other };

EntryKind entry_kind(const std::string& path);
bool is_executable(const std::string& path);

// The path with every link resolved.
std::optional<std::string> real_path(const std::string& path);

// In no order, and without "." and "..". Empty when the directory cannot be read.
std::vector<std::string> list_directory(const std::string& path);

std::optional<std::string> working_directory();
bool set_working_directory(const std::string& path);
bool make_directory(const std::string& path);

// A new directory that only its owner can enter, named by the prefix and a few random letters.
std::optional<std::string> make_private_directory(const std::string& prefix);

bool remove_file(const std::string& path);
void remove_tree(const std::string& path);

// The permissions and the owner; nothing happens without a model.
void copy_ownership(const std::string& model, const std::string& path);

// Renames in one step and puts the file and its new name on the disk. A file that is replaced
// passes on its owner and permissions, and a link to it stays a link.
bool replace_file(const std::string& from, const std::string& to);

// To a name that is not taken. The copy has the same date.
bool copy_file(const std::string& from, const std::string& to);

struct OpenFlags {
    bool write = false;  // every descriptor can read
    bool append = false;
    bool create = false;
    bool must_be_new = false;
};

// Opens plain files only. No child inherits the descriptor.
std::optional<int> open_file(const std::string& path, OpenFlags flags);
void close_file(int descriptor);

// False once the open file has been removed, or replaced by another.
bool is_file_at(int descriptor, const std::string& path);

// Without an offset these work at the descriptor's own position, and move it.
std::optional<std::size_t> read_file(int descriptor, std::span<char> buffer,
                                     std::optional<std::int64_t> offset);
bool write_file(int descriptor, std::string_view bytes, std::optional<std::int64_t> offset);

std::optional<std::int64_t> file_length(int descriptor);
bool set_file_length(int descriptor, std::int64_t length);
bool sync_file(int descriptor);
void start_sync(int descriptor);  // waits for nothing, and leaves any error to `sync_file`

}  // namespace host
