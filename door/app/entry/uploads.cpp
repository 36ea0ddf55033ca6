#include "door/app/entry/uploads.h"

#include <algorithm>

#include "door/app/entry/job_number.h"
#include "door/app/entry/link_table.h"
#include "door/app/files/archive.h"
#include "door/app/files/file_names.h"
#include "door/app/files/report.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/app/startup/served_table.h"
#include "platform/dos/file.h"
#include "platform/dos/system.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::size_t max_uploads = 99;

// A field keeps only as much of a name as it has room for, and that much must be plain too.
bool is_safe_in_record(std::string_view name) {
    const auto& fields = served_table.main_fields;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (!link_table[field].has("FILENAM")) continue;
        if (!is_plain_file_name(name.substr(0, fields[field].length))) return false;
    }
    return is_plain_file_name(name);
}

// The name that the file has afterwards; empty when it is left with one that cannot be used.
std::string give_safe_name(std::string_view name) {
    if (find_upload(name) || is_safe_in_record(name)) return stored_name(name);

    std::string changed = disarmed_name(name);
    while (find_dir(work_path(changed))) changed = disarmed_name(changed);
    const bool renamed =
        is_safe_in_record(changed) && dos::rename_file(work_path(name), work_path(changed));
    return renamed ? changed : std::string();
}

}  // namespace

Reservation reserve_upload(std::string_view name) {
    auto& list = upload_state.upload_list;
    if (!is_plain_file_name(name) || list.size() >= max_uploads) return Reservation::name_refused;

    const std::string stored = stored_name(name);
    const dos::File file(work_path(stored),
                         {.access = dos::Access::write, .creation = dos::Creation::new_only});
    if (!note_file_result(static_cast<bool>(file))) {
        return dos::error_is_file_exists() ? Reservation::name_taken : Reservation::name_refused;
    }
    list.push_back({.name = stored, .job_number = dos::text_to_long(job_number_text)});
    return Reservation::made;
}

bool is_reservation(std::string_view name) {
    return find_upload(name) && is_empty_file(work_path(name));
}

void drop_uploads_after(std::size_t count) {
    auto& list = upload_state.upload_list;
    for (; list.size() > count; list.pop_back()) {
        if (is_reservation(list.back().name)) dos::remove_file(work_path(list.back().name));
    }
}

Upload* find_upload(std::string_view name) {
    auto& list = upload_state.upload_list;
    const auto found = std::ranges::find(list, stored_name(name), &Upload::name);
    return found == list.end() ? nullptr : &*found;
}

std::string last_upload_name() {
    if (!upload_state.attach_mode) return upload_state.record_file;
    return upload_state.upload_list.empty() ? std::string() : upload_state.upload_list.back().name;
}

std::vector<std::string> arrived_files() {
    std::vector<std::string> names;
    for (const std::string& found : work_files()) {
        // The empty file that keeps a name free was never sent: its job is not done.
        if (is_reservation(found)) continue;
        if (std::string name = give_safe_name(found); !name.empty()) names.push_back(name);
    }
    return names;
}

std::vector<std::string> list_uploads() {
    std::vector<std::string> names = arrived_files();
    std::erase_if(names, find_upload);  // an earlier record has named those
    if (names.size() > max_uploads) names.resize(max_uploads);
    if (!note_file_result(!names.empty())) {
        print_in(Colour::red, Prompt::no_uploads_waiting);
        return names;
    }

    print_line_in(Colour::white, Prompt::uploads_waiting);
    ansi_fg(Colour::cyan);
    for (std::size_t index = 0; index < names.size(); ++index) {
        bbs_printf("\r\n%s%3d%s %s", prompt(Prompt::open_bracket), index + 1,
                   prompt(Prompt::close_bracket), names[index]);
    }
    return names;
}

bool file_upload(std::string_view name) {
    const ProcessResult result = process(name);
    if (config_record.print_processing) print_process(result.failed);
    return result.archived;
}

}  // namespace door
