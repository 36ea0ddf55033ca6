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

// Deletes every file in it, but first keeps any uploads that an earlier call left in it, as a door
// that was killed or whose archiver failed leaves them. This comes before any other use of a
// table's work directory, so here a WORKPATH that names a directory of lasting files is moved to a
// NODEn inside that.
void clear_workpath();

// Deletes every file in it, once what is worth keeping is kept.
void empty_work_directory();

// Before anything is received: from then on the files here are uploads, which must be kept, and
// not the door's own download files. The note outlasts a door that is killed.
void note_uploads_arriving();

// Once no upload waits here any longer.
void forget_uploads_unless_waiting();

// Whether a file of the work directory, by its name, holds anything.
bool holds_content(std::string_view name);

// What a download leaves behind stays until the next clearing, but must not pass for an upload.
void note_download_leftovers();
void clear_download_leftovers();

}  // namespace door
