// Packing files with the configured archiver, and keeping uploads in their job's archive.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "door/app/files/work_directory.h"

namespace door {

// Whether the extension, dot and all, is one that a job's archives have.
bool is_archive_extension(std::string_view extension);

// Adds a file, or all that match a pattern, to an archive, which is named after the file unless a
// name is given. Gives the archive's name, or nothing when the files are not in it.
std::optional<std::string> zipupfile(std::string_view path, std::string_view archive = {});

struct ProcessResult {
    bool archived = false;  // the upload is in the job's archive
    bool failed = false;    // that, or a later step, went wrong
};

// Moves an upload from the work directory into the current job's archive and, with print
// processing, the job's report into its ZIP.
ProcessResult process(std::string_view name);

// The current job's archive of the files that none of its records names.
std::string other_uploads_archive();

// Moves files of the work directory, all by default, into the current job's SUP archive.
bool archive_other_uploads(std::string_view files = every_file);

// Moves the files into the current job's SUP archive one by one, up to the first that fails, since
// the archiver would then fail the others as well. Gives how many are in it.
std::size_t archive_other_uploads_in_turn(const std::vector<std::string>& files);

// Keeps the uploads that an earlier call left in the work directory, under a job of their own.
void keep_left_uploads();

}  // namespace door
