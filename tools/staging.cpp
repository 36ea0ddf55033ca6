/*
 * Makes the private directory and holds the target name while a new file is prepared, then swaps
 * the file in. Destructors clear away whatever was not used.
 */
#include "tools/staging.h"

#include "platform/dos/error.h"
#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "platform/host/files.h"

namespace tools {

Staging::Staging(std::string_view neighbour) {
    const auto file = dos::real_path(neighbour);
    if (!file) return;
    const std::string prefix = file->substr(0, file->rfind('/')) + "/.staging-";
    path_ = dos::checked(host::make_private_directory(prefix)).value_or("");
}

Staging::~Staging() {
    if (*this) host::remove_tree(path_);
}

// Creating comes first, since only a file made here may be removed again; one that exists is
// opened instead.
Destination::Destination(std::string_view name) : host_path_(dos::host_path(name).value_or("")) {
    dos::OpenMode mode = {dos::Access::write, dos::Creation::new_only, dos::Sharing::deny_all};
    file_ = dos::File(name, mode);
    placeholder_ = static_cast<bool>(file_);
    if (placeholder_ || !dos::error_is_file_exists()) return;

    mode.creation = dos::Creation::never;
    file_ = dos::File(name, mode);
}

Destination::~Destination() {
    if (placeholder_) host::remove_file(host_path_);
}

bool Destination::replace_with(const std::string& staged_path) {
    if (!dos::checked(host::replace_file(staged_path, host_path_))) return false;
    // The name now holds the finished file, which the destructor must leave alone.
    placeholder_ = false;
    return true;
}

}  // namespace tools
