// The files that go with the records of one add command.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace door {

struct Upload {
    std::string name;
    std::int32_t job_number = 0;
    bool received = false;
};

struct UploadState {
    // On: the caller names files in the records and sends them all at the end. Off: the files came
    // first, or the table takes none.
    bool attach_mode = false;
    std::vector<Upload> upload_list;
};

inline UploadState upload_state;

enum class Reservation { made, name_taken, name_refused };

// Puts a name on the list for the current job, and keeps it free in the work directory.
Reservation reserve_upload(std::string_view name);

// The file that was last named or picked; empty when there is none.
std::string last_upload_name();

}  // namespace door
