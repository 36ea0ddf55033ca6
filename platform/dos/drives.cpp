#include "platform/dos/drives.h"

#include <array>
#include <system_error>

#include "platform/dos/error.h"
#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "platform/host/files.h"
#include "platform/host/settings.h"

namespace dos {
namespace {

constexpr int drive_c = 'C' - 'A';
constexpr int drive_z = 'Z' - 'A';

// The first is the sysop's; the others only pass from a program to its children.
constexpr std::string_view root_variable = "DOS_DRIVE_";
constexpr std::string_view directory_variable = "DOS_DIRECTORY_";
constexpr std::string_view drive_variable = "DOS_CURRENT_DRIVE";

struct DriveState {
    int current = drive_c;
    std::array<std::string, drive_count> directories;  // empty until the drive has been visited

    // The host's name for the current directory. It differs from ours behind a link.
    std::string working_directory;
};

DriveState drive_state;

// A relative DOS_DRIVE_ setting keeps its meaning when the program changes directory.
const std::string start_directory = host::working_directory().value_or("/");

std::string variable_of(std::string_view prefix, int drive) {
    return std::string(prefix) + drive_letter(drive);
}

std::string with_slash(const std::string& directory) {
    return directory.ends_with('/') ? directory : directory + '/';
}

bool holds(int drive, const std::string& directory) {
    const auto root = drive_root(drive);
    return root && directory.starts_with(*root);
}

int drive_holding(const std::string& directory, int preferred) {
    if (holds(preferred, directory)) return preferred;
    if (holds(drive_c, directory)) return drive_c;
    for (int drive = 0; drive < drive_z; ++drive) {
        if (holds(drive, directory)) return drive;
    }
    return drive_z;
}

void settle_in(int preferred_drive, const std::string& directory) {
    drive_state.current = drive_holding(directory, preferred_drive);
    drive_state.directories[drive_state.current] = directory;
}

// The parent's places count only if nothing in between has changed the directory.
bool inherit_places() {
    const std::string inherited = environment_variable(drive_variable).value_or("");
    if (inherited.size() != 1) return false;
    const int current = inherited.front() - 'A';
    const auto directory = environment_variable(variable_of(directory_variable, current));
    if (!directory || host::real_path(*directory) != drive_state.working_directory) return false;

    for (int drive = 0; drive < drive_count; ++drive) {
        const auto place = environment_variable(variable_of(directory_variable, drive));
        if (place) drive_state.directories[drive] = with_slash(*place);
    }
    settle_in(current, with_slash(*directory));
    return true;
}

// The host's working directory has the last word, whoever set it. Should it have been removed, we
// stay where we were, and find nothing there.
void follow_host() {
    const bool first_time = drive_state.working_directory.empty();
    const auto working = host::working_directory();
    if (!first_time && (!working || *working == drive_state.working_directory)) return;

    constexpr std::string_view nowhere = "/nonexistent";
    drive_state.working_directory = working.value_or(std::string(nowhere));
    if (first_time && inherit_places()) return;
    settle_in(drive_c, with_slash(drive_state.working_directory));
}

// The directory that the sysop has put behind a drive; empty when there is no setting.
std::string setting_of(int drive) {
    const std::string setting =
        environment_variable(variable_of(root_variable, drive)).value_or("");
    if (setting.empty() || setting.starts_with('/')) return setting;
    return with_slash(start_directory) + setting;
}

}  // namespace

// Without this a mistyped setting would leave the drive quietly missing, and the tables on it with
// it.
void check_drive_settings() {
    for (int drive = 0; drive < drive_count; ++drive) {
        const std::string setting = setting_of(drive);
        if (setting.empty()) continue;
        const std::string name = variable_of(root_variable, drive);
        const auto root = host::real_path(setting);
        if (!root) host::refuse_setting(name, std::make_error_code(host::last_error()).message());
        if (host::entry_kind(*root) != host::EntryKind::directory) {
            host::refuse_setting(name, "not a directory");
        }
        if (drive == drive_z && *root != "/") host::refuse_setting(name, "Z: is always the root");
    }
}

std::optional<std::string> drive_root(int drive) {
    if (drive < 0 || drive >= drive_count) return std::nullopt;
    if (drive == drive_z) return "/";

    const std::string setting = setting_of(drive);
    if (setting.empty()) return drive == drive_c ? std::optional<std::string>("/") : std::nullopt;

    const auto root = host::real_path(setting);
    if (!root) return std::nullopt;
    return with_slash(*root);
}

std::optional<std::string> drive_directory(int drive) {
    follow_host();
    const auto root = drive_root(drive);
    if (!root) return std::nullopt;
    const std::string& directory = drive_state.directories[drive];
    return directory.starts_with(*root) ? directory : *root;
}

bool enter_directory(int drive, const std::string& directory) {
    follow_host();
    if (!checked(host::set_working_directory(directory))) return false;
    drive_state.working_directory = host::working_directory().value_or(directory);
    settle_in(drive, with_slash(directory));
    return true;
}

std::vector<std::string> drive_environment() {
    std::vector<std::string> settings = {std::string(drive_variable) + '=' +
                                         drive_letter(current_drive())};
    for (int drive = 0; drive < drive_count; ++drive) {
        const auto root = drive_root(drive);
        const auto directory = drive_directory(drive);
        if (!root || !directory) continue;
        settings.push_back(variable_of(root_variable, drive) + '=' + *root);
        settings.push_back(variable_of(directory_variable, drive) + '=' + *directory);
    }
    return settings;
}

int current_drive() {
    follow_host();
    settle_in(drive_state.current, drive_state.directories[drive_state.current]);
    return drive_state.current;
}

bool select_drive(int drive) {
    const auto directory = drive_directory(drive);
    return directory ? enter_directory(drive, *directory) : fail(Error::invalid_drive);
}

}  // namespace dos
