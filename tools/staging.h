// Files are made out of sight and take their place in one step, so none is ever seen half done.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos/file.h"

namespace tools {

// A private directory, removed again with all that it holds. Its paths are host paths.
class Staging {
public:
    // Beside the file of that DOS name, and so on the same disk.
    explicit Staging(std::string_view neighbour);
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    explicit operator bool() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    std::string path(std::string_view name) const { return path_ + '/' + std::string(name); }

private:
    std::string path_;
};

// The sole right to a DOS name, refused while its file is open elsewhere. Unless it is replaced,
// all is left as it was found.
class Destination {
public:
    explicit Destination(std::string_view name);
    ~Destination();

    explicit operator bool() const { return static_cast<bool>(file_); }
    bool has_content() const { return file_.length() != 0; }
    const std::string& host_path() const { return host_path_; }

    // The file keeps the permissions that it had, or those of any new file.
    bool replace_with(const std::string& staged_path);

private:
    dos::File file_;
    std::string host_path_;
    bool placeholder_ = false;
};

}  // namespace tools
