// Which host directory stands behind each drive letter, and where the program is on each drive.
// Directories here are absolute host paths that end in a slash.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dos {

inline constexpr int drive_count = 26;

// Ends the program, with one line on standard error, when a DOS_DRIVE_ setting names no directory.
void check_drive_settings();

// Nothing for a drive that has no directory behind it.
std::optional<std::string> drive_root(int drive);
std::optional<std::string> drive_directory(int drive);

// Makes the directory the current one, on that drive if it holds it, else on one that does.
bool enter_directory(int drive, const std::string& directory);

// The NAME=value settings that give a child the same drives and current directories.
std::vector<std::string> drive_environment();

}  // namespace dos
