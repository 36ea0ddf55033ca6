// Tests of files and of the names that callers give them.
#pragma once

#include <string>
#include <string_view>

namespace door {

// Whether a plain file of that name exists, and whether a directory or a file does.
bool find_file(std::string_view path);
bool find_dir(std::string_view path);

bool is_empty_file(std::string_view path);

// Whether a new file of that name could be made. If not, the DOS error says why.
bool can_create_file(std::string_view path);

// Keeps the outcome of a file operation in `last_result`, as its DOS error or 0, and passes it on.
bool note_file_result(bool succeeded);

// The name as a directory holds it: in upper case, without trailing blanks and dots.
std::string stored_name(std::string_view name);

// Whether a caller may use the name for an attachment: it leads nowhere but into the directory it
// is put in, is no option, list or pattern, and is not a file that holds other callers' records.
bool is_plain_file_name(std::string_view name);

// A name much like this one that is a step nearer to being plain.
std::string disarmed_name(std::string_view name);

}  // namespace door
