// The host's archiver works on copies in a staging directory, and sees only names that we chose.
// Its archive replaces the real one once the new members have come out of it again unchanged.
#include "tools/archivers.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/dos/error.h"
#include "platform/dos/format.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"
#include "platform/host/files.h"
#include "tools/names.h"
#include "tools/staging.h"
#include "tools/tool.h"

namespace tools {
namespace {

constexpr std::string_view packed_directory = "packed";
constexpr std::string_view unpacked_directory = "unpacked";
constexpr std::string_view temporary_directory = "temporary";
constexpr std::string_view said_extension = ".said";
constexpr std::size_t signature_reach = 8;

// The Java runtime under jlha keeps performance data in the host's /tmp, whatever TMPDIR says, and
// leaves a directory there. It tells of options from the environment on its error output.
constexpr std::string_view java_options = "JAVA_TOOL_OPTIONS=-XX:-UsePerfData";
constexpr std::string_view java_options_notice = "Picked up JAVA_TOOL_OPTIONS:";

struct Job {
    const Archiver& archiver;
    const Staging& staging;
    std::vector<std::string> members = {};

    std::string archive_name() const { return "ARCHIVE" + std::string(archiver.extension); }
    std::string archive() const { return staging.path(archive_name()); }
    std::string member(std::string_view directory, const std::string& name) const {
        return staging.path(directory) + '/' + name;
    }
};

std::string with_extension(const std::string& archive, const Archiver& archiver) {
    if (!dos::split_path(archive).extension.empty()) return archive;
    return std::string(dos::trim_right(archive)).append(archiver.extension);
}

// A name is a pattern only if no file has that very name. The archive never goes into itself.
std::vector<std::string> files_to_pack(const std::string& pattern, const std::string& archive) {
    if (dos::File(pattern)) return {pattern};
    const dos::PathParts parts = dos::split_path(pattern);
    std::vector<std::string> files;
    for (const std::string& name : dos::find(pattern)) {
        std::string file = parts.location() + name;
        if (dos::real_path(file) != dos::real_path(archive)) files.push_back(std::move(file));
    }
    return files;
}

// An upload has the date that its sender chose, and jlha fails on one that it cannot store.
void mend_date(const std::string& path) {
    using std::chrono::file_clock;
    constexpr std::chrono::sys_seconds earliest =
        std::chrono::sys_days{std::chrono::year{1980} / 1 / 2};
    std::error_code ignored;
    const auto date = std::filesystem::last_write_time(path, ignored);
    if (date < file_clock::from_sys(earliest) || date > file_clock::now()) {
        std::filesystem::last_write_time(path, file_clock::now(), ignored);
    }
}

bool stage_member(Job& job, const std::string& name) {
    const dos::File held(name);
    const auto path = dos::host_path(name);
    if (!held || !path) return false;
    const std::string_view file_name = std::string_view(*path).substr(path->rfind('/') + 1);
    job.members.push_back(member_name(file_name, job.archiver.max_member_length));
    const std::string copy = job.member(packed_directory, job.members.back());
    if (!dos::checked(host::copy_file(*path, copy))) return false;
    mend_date(copy);
    return true;
}

bool has_signature(const Job& job) {
    std::string start(signature_reach, '\0');
    std::ifstream(job.archive(), std::ios::binary).read(start.data(), signature_reach);
    return dos::contains(start, job.archiver.signature);
}

// What the program said on its error output, but for that notice, goes to our output.
void pass_on_errors(const std::string& said) {
    std::ifstream file(said, std::ios::binary);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(java_options_notice)) std::cout << line << '\n';
    }
    std::cout.flush();
}

bool run_in(const Job& job, std::string_view directory, const ArchiveCommand& wanted, int output) {
    std::vector<std::string> arguments;
    for (const std::string_view word : wanted.words) {
        if (!word.empty()) arguments.emplace_back(word);
    }
    arguments.push_back("../" + job.archive_name());
    std::ranges::copy(job.members, std::back_inserter(arguments));

    auto command = command_for(wanted.program, arguments, job.staging.path(directory));
    if (!command) return false;
    command->output = output;
    // arc would build the new archive in the host's temporary directory, which may be missing or
    // full, and leave it there when it fails. What it holds comes from a caller.
    command->environment.push_back("TMPDIR=" + job.staging.path(temporary_directory));
    command->environment.emplace_back(java_options);

    const std::string said = job.staging.path(std::string(directory).append(said_extension));
    const auto errors =
        dos::checked(host::open_file(said, {.write = true, .create = true, .must_be_new = true}));
    if (!errors) return false;
    command->errors = *errors;
    const bool done = run(*command) == exit_done;
    host::close_file(*errors);
    pass_on_errors(said);
    return done;
}

bool same_content(const std::string& first, const std::string& second) {
    std::ifstream one(first, std::ios::binary);
    std::ifstream other(second, std::ios::binary);
    using Bytes = std::istreambuf_iterator<char>;
    return one && other && std::equal(Bytes(one), Bytes(), Bytes(other), Bytes());
}

// An exit code of 0 proves nothing.
bool pack_and_check(const Job& job) {
    const auto came_back = [&job](const std::string& name) {
        return same_content(job.member(packed_directory, name),
                            job.member(unpacked_directory, name));
    };
    return run_in(job, packed_directory, job.archiver.add, host::own_output) &&
           run_in(job, unpacked_directory, job.archiver.extract, host::null_device) &&
           std::ranges::all_of(job.members, came_back);
}

bool prepare(const Job& job, const Destination& archive) {
    return dos::checked(
        host::make_directory(job.staging.path(packed_directory)) &&
        host::make_directory(job.staging.path(unpacked_directory)) &&
        host::make_directory(job.staging.path(temporary_directory)) &&
        (!archive.has_content() || host::copy_file(archive.host_path(), job.archive())));
}

int add_to_archive(const Archiver& archiver, const std::string& name,
                   const std::vector<std::string>& files) {
    Destination archive(name);
    if (!archive) return complain_about(name);
    const Staging staging(name);
    Job job = {archiver, staging};
    if (!staging || !prepare(job, archive)) return complain_about(name);
    if (archive.has_content() && !has_signature(job)) return complain(name + " is not an archive.");

    for (const std::string& file : files) {
        if (!stage_member(job, file)) return complain_about(file);
    }
    if (!pack_and_check(job)) return complain("Nothing was added to " + name + ".");
    return archive.replace_with(job.archive()) ? exit_done : complain_about(name);
}

}  // namespace

int run_archiver(std::string_view name, Arguments arguments) {
    const Archiver* archiver = std::ranges::find(archivers, name, &Archiver::name);
    if (archiver == std::end(archivers)) {
        return complain(dos::format("%s is none of this program's names.", name));
    }
    if (arguments.size() == 3 && (arguments[0] == "a" || arguments[0] == "-a")) {
        arguments = arguments.subspan(1);
    }
    if (arguments.size() != 2) return complain(dos::format("Usage: %s -a ARCHIVE FILES", name));

    const std::string archive = with_extension(arguments[0], *archiver);
    const std::vector<std::string> files = files_to_pack(arguments[1], archive);
    if (files.empty()) return complain(arguments[1] + ": Nothing to pack");
    return add_to_archive(*archiver, archive, files);
}

}  // namespace tools
