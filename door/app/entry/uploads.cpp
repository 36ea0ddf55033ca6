#include "door/app/entry/uploads.h"

#include <algorithm>
#include <functional>

#include "door/app/entry/job_number.h"
#include "door/app/entry/link_table.h"
#include "door/app/files/archive.h"
#include "door/app/files/attach_list.h"
#include "door/app/files/file_names.h"
#include "door/app/files/report.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
#include "platform/dos/file.h"
#include "platform/dos/system.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::size_t max_uploads = 99;

// The name goes into every FILENAM field of the record, so it must fit the narrowest.
std::size_t record_name_width() {
    std::size_t width = max_record_file_name;
    const auto& fields = served_table.main_fields;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (link_table[field].has("FILENAM")) {
            width = std::min<std::size_t>(width, fields[field].length);
        }
    }
    return width;
}

bool waits_in_work_directory(std::string_view name) {
    return find_upload(name) || find_dir(work_path(name));
}

// A job holds the names that its records give, and those of the files in the attachment directory,
// into which the sysop unpacks its archive and where downloads look for them. The records are read
// once for each naming.
class TakenNames {
public:
    bool held_by_a_job(std::string_view name) const {
        return in_records_.contains(name) || find_dir(attach_path(name));
    }

    bool operator()(std::string_view name) const {
        return waits_in_work_directory(name) || held_by_a_job(name);
    }

private:
    NamesInRecords in_records_;
};

// A name that DOS takes for the file's own would find the file itself, so that change is made in
// two steps.
bool rename_upload(const std::string& from, const std::string& to) {
    if (stored_name(from) != stored_name(to)) {
        return dos::rename_file(work_path(from), work_path(to));
    }
    const std::string step = record_file_name(to, max_record_file_name, waits_in_work_directory);
    return !step.empty() && dos::rename_file(work_path(from), work_path(step)) &&
           dos::rename_file(work_path(step), work_path(to));
}

// The name that the file has afterwards; empty when it is left with one that cannot be used.
std::string give_harmless_name(const std::string& name) {
    if (find_upload(name) || is_plain_file_name(name)) return stored_name(name);

    std::string changed = disarmed_name(name);
    while (find_dir(work_path(changed))) changed = disarmed_name(changed);
    return rename_upload(name, changed) ? changed : std::string();
}

// The record, the archive and a later download must all know the file by one name, so it gets a
// name that fits the record before it is listed.
std::string give_record_name(const std::string& name, const TakenNames& is_taken) {
    const std::size_t width = record_name_width();
    std::string changed = stored_name(name);
    const bool fits =
        changed.size() <= width && is_record_file_name(changed) && !is_taken.held_by_a_job(changed);
    if (fits && changed == name) return name;

    // Where the host tells case apart, a file may already have the name in upper case.
    const std::vector<std::string> files = work_files();
    if (!fits || std::ranges::find(files, changed) != files.end()) {
        changed = record_file_name(name, width, std::cref(is_taken));
    }
    return !changed.empty() && rename_upload(name, changed) ? changed : std::string();
}

// The empty file that keeps a name free was never sent: its job is not done.
std::vector<std::string> sent_files() {
    std::vector<std::string> names = work_files();
    std::erase_if(names, is_reservation);
    return names;
}

}  // namespace

Reservation reserve_upload(std::string_view name) {
    auto& list = upload_state.upload_list;
    if (!is_record_file_name(name) || list.size() >= max_uploads) return Reservation::name_refused;

    const std::string stored = stored_name(name);
    if (TakenNames().held_by_a_job(stored)) return Reservation::name_taken;
    const dos::File file(work_path(stored),
                         {.access = dos::Access::write, .creation = dos::Creation::new_only});
    if (!note_file_result(static_cast<bool>(file))) {
        return dos::error_is_file_exists() ? Reservation::name_taken : Reservation::name_refused;
    }
    list.push_back({.name = stored, .job_number = job_number_text});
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
    for (const std::string& found : sent_files()) {
        if (std::string name = give_harmless_name(found); !name.empty()) names.push_back(name);
    }
    return names;
}

bool take_name_of(const std::string& file, const Upload& upload) {
    return file == upload.name || rename_upload(file, upload.name);
}

void report_stray_file(std::string_view name) {
    print_in(Colour::red, "\r\n%s %s %s", prompt(Prompt::stray_file_before), name,
             prompt(Prompt::stray_file_after));
}

void keep_other_uploads(std::string_view files) {
    if (!archive_other_uploads(files)) return;
    print_in(Colour::white, "\r\n%s%s.\r\n", prompt(Prompt::stray_files_kept), job_number_text);
}

std::vector<std::string> list_uploads() {
    const TakenNames is_taken;
    std::vector<std::string> names;
    for (const std::string& found : sent_files()) {
        if (find_upload(found)) continue;  // an earlier record has named those
        if (std::string name = give_record_name(found, is_taken); !name.empty()) {
            names.push_back(name);
        } else if (std::string kept = give_harmless_name(found); !kept.empty()) {
            // No record can name it, but it came with this job.
            report_stray_file(kept);
            keep_other_uploads(kept);
        }
    }
    // The list has room for so many; the rest came with this job all the same.
    for (std::size_t index = max_uploads; index < names.size(); ++index) {
        report_stray_file(names[index]);
        keep_other_uploads(names[index]);
    }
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

bool keep_unrecorded_uploads() {
    std::vector<std::string> files = arrived_files();
    std::erase_if(files, [](const std::string& name) {
        return std::ranges::find(upload_state.recorded_files, name) !=
               upload_state.recorded_files.end();
    });
    if (files.empty()) return false;

    const std::size_t kept = archive_other_uploads_in_turn(files);
    if (config_record.print_processing) print_process(true);
    if (kept > 0) {
        print_in(Colour::white, "\r\n%s%s.\r\n", prompt(Prompt::stray_files_kept), job_number_text);
    }
    const std::string where = kept == files.size() ? "are kept in " + other_uploads_archive()
                                                   : "stay in " + config_record.WORKPATH;
    error_report("Uploads that no record took " + where);
    return kept > 0;
}

bool file_upload(std::string_view name) {
    const ProcessResult result = process(name);
    if (config_record.print_processing) print_process(result.failed);
    return result.archived;
}

}  // namespace door
