// Moving what a caller has sent from the staging directory into the work directory.
#pragma once

#include <string>

namespace tools {

// Every file in the host directory `staged` goes into the DOS directory: onto the empty
// file that reserves its name, or else under a plain name. That name gets a number if a file with
// content has it, since the sender has been told that the upload arrived.
bool land_uploads(const std::string& staged, const std::string& directory);

}  // namespace tools
