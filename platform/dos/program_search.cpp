#include "platform/dos/error.h"
#include "platform/dos/path.h"
#include "platform/dos/program.h"
#include "platform/dos/system.h"
#include "platform/dos/text.h"
#include "platform/host/files.h"
#include "platform/host/process.h"

namespace dos {
namespace {

constexpr char default_path[] = "/usr/local/bin:/usr/bin:/bin";
constexpr std::string_view own_directory_from_bin = "../libexec/kivvex";

// An empty entry does not mean the current directory here: that is where the tables are.
std::vector<std::string> search_directories() {
    std::vector<std::string> directories;
    const std::string path = environment_variable("PATH").value_or(default_path) + ':';
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view entry = before_first(rest, ':');
        if (!entry.empty()) directories.emplace_back(entry);
        rest.remove_prefix(entry.size() + 1);
    }
    if (const auto program = host::own_program()) {
        directories.push_back(split_path(*program).directory.append(own_directory_from_bin));
    }
    return directories;
}

}  // namespace

std::optional<std::string> find_program(std::string_view name) {
    for (const std::string& directory : search_directories()) {
        auto candidate = host_path(join_path(directory, name));
        if (candidate && host::is_executable(*candidate)) return candidate;
    }
    fail(Error::file_not_found);
    return std::nullopt;
}

}  // namespace dos
