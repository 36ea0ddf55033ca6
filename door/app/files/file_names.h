// Tests of files and of the names that callers give them.
#pragma once

#include <cstddef>
#include <functional>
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

// The longest name that a record keeps for an attached file.
inline constexpr std::size_t max_record_file_name = 12;

// Whether a record may keep the name for a file that goes into an archive: a plain name of eight
// letters, digits, - _ or ~ at most, with an extension of three at most. Every archiver keeps such
// a name as it is, and every system can make a file of it.
bool is_record_file_name(std::string_view name);

// A name of that kind, at most `width` long, made from the name and refused by no `is_taken`: cut
// to size and, where it must be, numbered as NAME~1.EXT. Empty when there is none.
std::string record_file_name(std::string_view name, std::size_t width,
                             const std::function<bool(std::string_view)>& is_taken);

}  // namespace door
