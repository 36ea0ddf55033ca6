#include "door/app/files/work_directory.h"

#include <algorithm>
#include <array>

#include "door/app/files/archive.h"
#include "door/app/files/file_names.h"
#include "door/app/files/outside_program.h"
#include "door/app/startup/config.h"
#include "platform/dos/file.h"
#include "platform/dos/format.h"
#include "platform/dos/path.h"

namespace door {
namespace {

// A name that begins with a dot is hidden from wildcards: no listing of uploads and no DEL of the
// interpreter meets it, and no transfer lands a file under it.
constexpr std::string_view uploads_note = ".UPLOADS";

bool holds_download_leftovers = false;

bool uploads_noted() {
    return static_cast<bool>(dos::File(work_path(uploads_note)));
}

bool holds_lasting_files(std::string_view directory) {
    const auto place = dos::real_path(directory);
    const dos::PathParts table = dos::split_path(config_record.DBFNAME);
    const std::array lasting = {dos::current_directory(), table.drive + table.directory,
                                config_source.home_directory, config_record.ATTACHPATH};
    return place && std::ranges::count(lasting, place, dos::real_path) > 0;
}

void keep_workpath_apart() {
    if (!holds_lasting_files(config_record.WORKPATH)) return;
    config_record.WORKPATH = work_path(dos::format("NODE%d", config_source.node_number));
    dos::make_directory(config_record.WORKPATH);
}

}  // namespace

std::string work_path(std::string_view name) {
    return dos::join_path(config_record.WORKPATH, name);
}

std::string attach_path(std::string_view name) {
    return dos::join_path(config_record.ATTACHPATH, name);
}

std::vector<std::string> work_files() {
    return dos::find(work_path(every_file));
}

void clear_workpath() {
    holds_download_leftovers = false;
    if (config_record.WORKPATH.empty()) return;
    keep_workpath_apart();
    if (uploads_noted()) {
        keep_left_uploads();
        forget_uploads_unless_waiting();
        if (uploads_noted()) return;  // what could be kept nowhere stays where it is
    }
    empty_work_directory();
}

void empty_work_directory() {
    if (work_files().empty()) return;

    // The piped Y answers the interpreter's question before it deletes a whole directory.
    run_command({"ECHO", "Y", "|", "DEL", work_path(every_file), ">NUL"});
}

void note_uploads_arriving() {
    if (config_record.WORKPATH.empty() || uploads_noted()) return;
    dos::File(work_path(uploads_note),
              {.access = dos::Access::write, .creation = dos::Creation::when_missing});
}

void forget_uploads_unless_waiting() {
    if (config_record.WORKPATH.empty()) return;
    if (std::ranges::none_of(work_files(), holds_content)) {
        dos::remove_file(work_path(uploads_note));
    }
}

bool holds_content(std::string_view name) {
    return !is_empty_file(work_path(name));
}

void note_download_leftovers() {
    holds_download_leftovers = true;
}

void clear_download_leftovers() {
    if (holds_download_leftovers) clear_workpath();
}

}  // namespace door
