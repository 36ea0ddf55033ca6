// DOS names, drives and directories over the host's.
//
// `\` and `/` both separate, and a name that begins with `/` is a host path. Lookup ignores case
// (an exact match wins), trailing blanks and a trailing dot. A new file gets the name as given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// The four pieces of a path; put together they give it back.
struct PathParts {
    std::string drive;      // "C:" or empty
    std::string directory;  // with its last separator
    std::string name;
    std::string extension;  // from the file name's last dot

    std::string location() const { return drive + directory; }
    std::string file_name() const { return name + extension; }
    std::string whole() const { return location() + file_name(); }
};

PathParts split_path(std::string_view path);

// Directory, backslash, name.
std::string join_path(std::string_view directory, std::string_view name);

// The path up to the first dot of its file name; a dot in a directory does not count.
std::string without_extensions(std::string_view path);

// Whether the file name holds * or ?.
bool has_wildcards(std::string_view path);

// What the host calls the file, as an absolute path, whether it exists or not. Nothing when its
// drive has no directory behind it, or when the path climbs above the drive's root.
std::optional<std::string> host_path(std::string_view path);

// The same with every symbolic link followed: one name for a file, however it was reached.
std::optional<std::string> real_path(std::string_view path);

// Drives count from 0 for A:. Each has a current directory of its own.
constexpr char drive_letter(int drive) {
    return static_cast<char>('A' + drive);
}

int current_drive();
bool select_drive(int drive);

// With its drive, such as C:\BBS\DOORS.
std::string current_directory();

// Makes the directory, and the drive that it is on, the current ones.
bool change_directory(std::string_view path);

// One level only.
bool make_directory(std::string_view path);

enum class Find { files, files_and_directories };

// Find-first and find-next in one: the names that match, without their directory, sorted. The last
// piece of the pattern may hold * and ?, and *.* matches names without a dot too. A name that
// begins with a dot is hidden from wildcards.
std::vector<std::string> find(std::string_view pattern, Find kind = Find::files);

}  // namespace dos
