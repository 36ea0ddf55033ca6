// The node's work directory, which holds nothing that must outlast the call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace door {

inline constexpr std::string_view every_file = "*.*";

// A name in the work directory, and one in the attachment directory.
std::string work_path(std::string_view name);
std::string attach_path(std::string_view name);

// The names of the files in it, sorted.
std::vector<std::string> work_files();

// Deletes every file in it. This comes before any other use of a table's work directory, so here a
// WORKPATH that names a directory of lasting files is moved to a NODEn inside that.
void clear_workpath();

// What a download leaves behind stays until the next clearing, but must not pass for an upload.
void note_download_leftovers();
void clear_download_leftovers();

}  // namespace door
