// Job numbers, which all nodes take from one file.
#pragma once

#include <string>

namespace door {

// The current job's number.
inline std::string job_number_text;

// Takes the next number, and ends the program if the file cannot be used.
void take_job_number();

}  // namespace door
