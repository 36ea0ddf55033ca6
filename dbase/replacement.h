// Inside the kit: how a file is replaced by a new one, all at once or not at all.
//
// The new file is written beside the old one, put on the disk, and only then renamed over it. It
// denies all from its first moment, so nobody gets between. A process that is killed on the way
// leaves the old file whole, and a draft that the next replacement removes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dbase/status.h"
#include "platform/dos/file.h"

namespace dbase {

using Writer = std::function<kit_status(dos::File& draft)>;

// The caller must deny all on the old file, if there is one. The new one comes back still open.
kit_status replace_file(const std::string& path, const Writer& write, dos::File& successor);

// Puts a file with these bytes in the place of any old one, with NULs after them up to `length`.
// Refused while the old one is open: its users would go on writing into a file that has no name.
kit_status create_file(std::string_view name, std::string_view bytes, std::int64_t length = 0);

}  // namespace dbase
