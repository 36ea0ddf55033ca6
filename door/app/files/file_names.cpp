#include "door/app/files/file_names.h"

#include <algorithm>

#include "door/app/files/archive.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/file.h"
#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::string_view forbidden_characters = ":\\/*?<>|\"\x7F";
constexpr std::string_view forbidden_beginnings = ".-@ ";
constexpr char harmless_character = '_';

bool is_forbidden(char character) {
    return static_cast<unsigned char>(character) < ' ' ||
           forbidden_characters.find(character) != std::string_view::npos;
}

bool is_out_file(std::string_view name) {
    return name == stored_name(dos::split_path(config_record.report_out).file_name());
}

bool is_job_file(std::string_view name) {
    const dos::PathParts parts = dos::split_path(name);
    return std::ranges::all_of(parts.name, dos::is_digit) &&
           (parts.extension.empty() || is_archive_extension(parts.extension));
}

}  // namespace

bool find_file(std::string_view path) {
    return !dos::find(path).empty();
}

bool find_dir(std::string_view path) {
    return !dos::find(path, dos::Find::files_and_directories).empty();
}

bool is_empty_file(std::string_view path) {
    const dos::File file(path);
    return file && file.length() == 0;
}

bool can_create_file(std::string_view path) {
    const bool created = note_file_result(static_cast<bool>(
        dos::File(path, {.access = dos::Access::write, .creation = dos::Creation::new_only})));
    if (created) dos::remove_file(path);
    return created;
}

bool note_file_result(bool succeeded) {
    last_result = succeeded ? 0 : dos::error_number();
    return succeeded;
}

std::string stored_name(std::string_view name) {
    return dos::to_upper(name.substr(0, name.find_last_not_of(". ") + 1));
}

bool is_plain_file_name(std::string_view name) {
    const std::string stored = stored_name(name);
    return !stored.empty() && stored.find_first_of(forbidden_beginnings) != 0 &&
           std::ranges::none_of(stored, is_forbidden) && !is_out_file(stored) &&
           !is_job_file(stored);
}

std::string disarmed_name(std::string_view name) {
    std::string disarmed = harmless_character + stored_name(name);
    std::ranges::replace_if(disarmed, is_forbidden, harmless_character);
    return disarmed;
}

}  // namespace door
