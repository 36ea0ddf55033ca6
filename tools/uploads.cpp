#include "tools/uploads.h"

#include <algorithm>

#include "platform/dos/path.h"
#include "platform/dos/text.h"
#include "platform/host/files.h"
#include "tools/names.h"
#include "tools/staging.h"
#include "tools/tool.h"

namespace tools {
namespace {

constexpr int max_namesakes = 999;

bool land_as(const std::string& staged, const std::string& directory, const std::string& name) {
    Destination destination(dos::join_path(directory, name));
    return destination && !destination.has_content() && destination.replace_with(staged);
}

// The sender's name is only compared here; the name that is used comes from the directory.
bool land_on_reservation(const std::string& staged, const std::string& directory) {
    return std::ranges::any_of(dos::find(dos::join_path(directory, "*.*")), [&](const auto& name) {
        return dos::equal_ignoring_case(name, last_piece(staged)) &&
               land_as(staged, directory, name);
    });
}

bool land_file(const std::string& staged, const std::string& directory) {
    const std::string name = plain_name(staged);
    if (land_on_reservation(staged, directory) || land_as(staged, directory, name)) return true;
    for (int number = 1; number <= max_namesakes; ++number) {
        if (land_as(staged, directory, numbered_name(name, number))) return true;
    }
    complain_about(name);
    return false;
}

}  // namespace

bool land_uploads(const std::string& staged, const std::string& directory) {
    std::vector<std::string> entries = host::list_directory(staged);
    std::ranges::sort(entries);
    bool all_landed = true;
    for (const std::string& entry : entries) {
        all_landed &= land_file(staged + '/' + entry, directory);
    }
    return all_landed;
}

}  // namespace tools
