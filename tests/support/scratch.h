// A directory of a test's own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);  // makes its directory

// Removed again with all that it holds.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string path(std::string_view name) const { return path_ / name; }

    bool exists(std::string_view name) const { return std::filesystem::exists(path(name)); }
    std::string read(std::string_view name) const { return read_file(path(name)); }
    void write(std::string_view name, std::string_view bytes) const {
        write_file(path(name), bytes);
    }

    // The names in a directory, sorted.
    std::vector<std::string> list(std::string_view directory = ".") const;

private:
    std::filesystem::path path_;
};

}  // namespace test
