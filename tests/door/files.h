// The caller's end of transfers, and the sysop's unpackers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/door/board.h"

namespace test {

// Contents by name.
using Files = std::map<std::string, std::string>;

// Every byte value, in a whole number of blocks so that no protocol pads it.
std::string binary_content();

Files files_in(const std::filesystem::path& directory);

// Wait for the door to start a transfer, and play the caller's terminal program. `sender` is given
// the names of the files.
void upload(Peer& caller, const Files& files, std::vector<std::string> sender = {"sz"});
Files download(Peer& caller, const std::vector<std::string>& receiver = {"rz", "-u"});

// `format` is the usual extension of its kind; by default, its own.
Files unpack(const std::filesystem::path& archive, std::string format = {});

// The tasks of the reports in the error log.
std::vector<std::string> logged_tasks(const Board& board);

// Gives a call in which a shell script stands first on PATH under that name.
Launch with_script(const Board& board, const std::string& name, const std::string& script);

// A line of such a script that adds its arguments to the file "calls".
inline const std::string note_arguments = "printf '%s\\n' \"$*\" >> calls\n";

}  // namespace test
