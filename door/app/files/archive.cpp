#include "door/app/files/archive.h"

#include <algorithm>
#include <array>
#include <span>

#include "door/app/entry/job_number.h"
#include "door/app/files/file_names.h"
#include "door/app/files/outside_program.h"
#include "door/app/files/report.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/keys.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"
#include "platform/dos/program.h"
#include "platform/dos/text.h"

namespace door {
namespace {

struct Archiver {
    char code;
    const char* program;
    const char* extension;
    const char* add_command;
    Prompt offer;
    const char* not_found;
};

constexpr std::array archivers = {
    Archiver{'Z', "PKZIP.EXE", ".ZIP", "-a", Prompt::offer_zip, "PKZIP.EXE NOT FOUND IN PATH"},
    Archiver{'J', "ARJ.EXE", ".ARJ", "a", Prompt::offer_arj, "ARJ.EXE NOT FOUND IN PATH"},
    Archiver{'L', "LHA.EXE", ".LZH", "a", Prompt::offer_lzh, "LHA.EXE NOT FOUND IN PATH"},
    Archiver{'A', "PKARC.EXE", ".ARC", "-a", Prompt::offer_arc, "PKARC.EXE NOT FOUND IN PATH"},
};
constexpr const Archiver& zip_archiver = archivers.front();

constexpr char caller_selects = 'S';
constexpr const char* other_uploads_extension = ".SUP";

// Inside the work directory, which no listing of uploads and no clearing enters.
constexpr std::string_view held_uploads_directory = "HELD";

// The result of packing when no archiver could be run.
constexpr int no_archiver = 1;

const Archiver* find_archiver(int code) {
    const auto found = std::ranges::find(archivers, dos::upper_case(code), &Archiver::code);
    return found == archivers.end() ? nullptr : &*found;
}

char ask_packer() {
    print_in(Colour::yellow, "\r\n\r\n%s", prompt(Prompt::packers_title));
    print_in(Colour::cyan, "\r\n");
    for (const Archiver& archiver : archivers) {
        bbs_printf("\r\n%s", prompt(Prompt::open_bracket));
        print_in(Colour::white, "%c", archiver.code);
        print_in(Colour::cyan, "%s", prompt(archiver.offer));
    }
    print_in(Colour::green, "\r\n\r\n%s", prompt(Prompt::ask_packer_before));
    print_in(Colour::white, Prompt::enter_key);
    print_in(Colour::green, "%s ", prompt(Prompt::ask_packer_after));

    const Archiver* chosen = find_archiver(wait_key());
    return chosen ? chosen->code : zip_archiver.code;
}

const Archiver* configured_archiver() {
    if (config_record.packer == caller_selects) config_record.packer = ask_packer();
    const Archiver* archiver = find_archiver(config_record.packer);
    if (!archiver) error_report("Bad INTERNAL COMPRESSION code USED in CONFIGURATION!");
    return archiver;
}

bool pack_uploads(std::string_view name, std::string_view archive) {
    last_result = no_archiver;
    if (zipupfile(work_path(name), attach_path(archive))) return true;
    error_report("DOS SHELL failed during ZIP while Processing Uploaded files");
    return false;
}

bool delete_packed(std::string_view path, std::string_view task) {
    if (note_file_result(dos::remove_file(path))) return true;
    error_report(task);
    return false;
}

// Once the record's report is packed its file holds only job lines, which must not replace it.
bool pack_job_report() {
    if (!job_report_holds_record()) return true;

    const std::string report = job_report_file() + '.';
    if (!run_command({"PKZIP", attach_path(job_number_text + zip_archiver.extension), report})) {
        error_report("DOS SHELL failed adding REPORT to ZIP in attachpath during process()");
        return false;
    }
    return delete_packed(report, "Trying to DELETE NON-ZIPPED report (jobnum) during process()");
}

// A name in the directory of held uploads that no file there has yet.
std::string free_held_name(std::string_view name) {
    const auto is_taken = [](std::string_view candidate) {
        return find_dir(work_path(dos::join_path(held_uploads_directory, candidate)));
    };
    if (!is_taken(name)) return std::string(name);
    return record_file_name(name, max_record_file_name, is_taken);
}

bool hold_one_apart(std::string_view name) {
    const std::string held = free_held_name(name);
    return !held.empty() && dos::rename_file(work_path(name), work_path(dos::join_path(
                                                                  held_uploads_directory, held)));
}

// Where no archive can be made, they are at least out of the way of the next caller, who would
// otherwise be offered them as his own, and of the next clearing.
void hold_apart(std::span<const std::string> uploads) {
    dos::make_directory(work_path(held_uploads_directory));
    for (const std::string& name : uploads) hold_one_apart(name);
    error_report(dos::format("Uploads that an earlier call left are held in %s",
                             work_path(held_uploads_directory)));
}

}  // namespace

bool is_archive_extension(std::string_view extension) {
    return extension == other_uploads_extension ||
           std::ranges::find(archivers, extension, &Archiver::extension) != archivers.end();
}

std::optional<std::string> zipupfile(std::string_view path, std::string_view archive) {
    const Archiver* archiver = configured_archiver();
    if (!archiver) return std::nullopt;

    const auto program = dos::find_program(archiver->program);
    if (!program) {
        error_report(archiver->not_found);
        return std::nullopt;
    }

    std::string name(archive);
    if (name.empty()) name = dos::without_extensions(path) + archiver->extension;
    print_in(Colour::white, "\r\n\r\n%s", prompt(Prompt::packing));
    if (!run_outside_program(*program, {archiver->add_command, name, std::string(path)})) {
        return std::nullopt;
    }
    return name;
}

ProcessResult process(std::string_view name) {
    print_line_in(Colour::white, "%s %s %s %s...", prompt(Prompt::storing_file), name,
                  prompt(Prompt::storing_with_job), job_number_text);

    const bool archived = pack_uploads(name, job_number_text);
    const bool moved =
        archived &&
        delete_packed(work_path(name), "Trying to DELETE workpath uploaded file during process()");
    const int upload_result = last_result;

    const bool report_packed = !config_record.print_processing || pack_job_report();
    if (!moved) last_result = upload_result;
    return {.archived = archived, .failed = !moved || !report_packed};
}

std::string other_uploads_archive() {
    return attach_path(job_number_text + other_uploads_extension);
}

bool archive_other_uploads(std::string_view files) {
    if (!pack_uploads(files, job_number_text + other_uploads_extension)) return false;
    if (files != every_file) {
        return delete_packed(work_path(files),
                             "Trying to DELETE workpath uploaded file during process()");
    }
    empty_work_directory();
    return true;
}

std::size_t archive_other_uploads_in_turn(const std::vector<std::string>& files) {
    std::size_t kept = 0;
    while (kept < files.size() && archive_other_uploads(files[kept])) ++kept;
    return kept;
}

// A door that was killed while uploads waited leaves them, and so does one whose archiver failed.
// Which job they came with is not known, so they go into the SUP archive of a job of their own.
// The empty files there only kept names free for a batch that never came.
void keep_left_uploads() {
    std::vector<std::string> uploads = work_files();
    std::erase_if(uploads, [](const std::string& name) { return !holds_content(name); });
    if (uploads.empty()) return;

    take_job_number();
    const std::size_t kept = archive_other_uploads_in_turn(uploads);
    if (kept < uploads.size()) return hold_apart(std::span(uploads).subspan(kept));
    error_report("Uploads that an earlier call left are kept in " + other_uploads_archive());
}

}  // namespace door
