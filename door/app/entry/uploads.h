// The files that go with the records of one add command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "door/app/files/work_directory.h"

namespace door {

// The width of the answer that picks a file from a list.
inline constexpr int upload_number_digits = 3;

struct Upload {
    std::string name;
    std::string job_number;  // as the job-number file has it, which no integer can hold
    bool received = false;
};

// How far the add command has come, for a call that ends in its midst.
enum class AddStage { none, records, batch };

struct UploadState {
    AddStage stage = AddStage::none;

    // On: the caller names files in the records and sends them all at the end. Off: the files came
    // first, or the table takes none.
    bool attach_mode = false;
    std::vector<Upload> upload_list;  // the files that were named

    std::string record_file;  // of those that came first, the one picked for this record
    std::vector<std::string> recorded_files;  // those that a record took, archived or not
    std::string upload_pick;  // the name for the next upload, if its protocol brings none
};

inline UploadState upload_state;

enum class Reservation { made, name_taken, name_refused };

// Puts a name on the list for the current job, and keeps it free in the work directory.
Reservation reserve_upload(std::string_view name);

// Whether the name is on the list and its file is still the empty one that keeps it free.
bool is_reservation(std::string_view name);

// Shortens the list to that many names, and frees the others.
void drop_uploads_after(std::size_t count);

// Null when the name is not on the list.
Upload* find_upload(std::string_view name);

// The file that was last named or picked; empty when there is none.
std::string last_upload_name();

// The files that the caller has sent, in upper case. The sender chose their names, so any that a
// caller could not have typed is changed first.
std::vector<std::string> arrived_files();

// Gives a file that has arrived the name of the entry that takes it, which its record holds.
bool take_name_of(const std::string& file, const Upload& upload);

// Shows the files that wait for a record, numbered from 1, and gives them: each under a name that
// the record can keep. A file that no such name fits goes into the current job's SUP archive.
std::vector<std::string> list_uploads();

// Tells the caller that a file that arrived is on no list.
void report_stray_file(std::string_view name);

// Moves files of the work directory, all by default, into the current job's SUP archive, and tells
// the caller so.
void keep_other_uploads(std::string_view files = every_file);

// Keeps the files that came first and that no record took, when the records end before each has
// one: in the current job's SUP archive, which fails that job, and says so to the caller and in
// the error log. True when the caller was told where they are.
bool keep_unrecorded_uploads();

// Archives an upload under the current job and writes the job's line. False if it is not archived.
bool file_upload(std::string_view name);

}  // namespace door
