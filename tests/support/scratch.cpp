/*
 * Reads and writes whole files as raw bytes, and gives a test a fresh directory that lasts as long
 * as its Scratch object.
 */
#include "tests/support/scratch.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file sets the fail bit of the string stream, not of the file, and still gives "".
    return bytes.str();
}

void write_file(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings out errors that the stream's destructor would swallow.
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

Scratch::Scratch() {
    std::string name = fs::temp_directory_path() / "kivvex-XXXXXX";
    // mkdtemp replaces the X's in place, so name then holds the real path.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

Scratch::~Scratch() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::vector<std::string> Scratch::list(std::string_view directory) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path(directory))) {
        names.push_back(entry.path().filename());
    }
    // The iterator's order is unspecified.
    std::ranges::sort(names);
    return names;
}

}  // namespace test
