// COMMAND.COM knows three lines. A word means what its place in the line says, so no name can
// become a command, a switch or a redirection.
#include <algorithm>
#include <initializer_list>

#include "platform/dos/error.h"
#include "platform/dos/path.h"
#include "platform/dos/program.h"
#include "platform/dos/text.h"
#include "platform/host/files.h"
#include "tools/host_program.h"
#include "tools/staging.h"
#include "tools/tool.h"

namespace tools {
namespace {

// Stands in a form for a word that may be anything but blank.
constexpr std::string_view any_name = "";

// The counts must agree as well as the words, so a line with one word too many matches no form,
// and the fixed indexes used after a match are in range. Commands match in any case: "copy" passes
// for COPY.
bool has_form(Arguments arguments, std::initializer_list<std::string_view> form) {
    return std::ranges::equal(arguments, form, [](std::string_view given, std::string_view word) {
        return word == any_name ? !dos::trim_right(given).empty()
                                : dos::equal_ignoring_case(given, word);
    });
}

// Either nothing follows the last separator, or the host finds a directory there.
bool names_directory(const std::string& name) {
    const auto path = dos::host_path(name);
    return dos::split_path(name).file_name().empty() ||
           (path && host::entry_kind(*path) == host::EntryKind::directory);
}

int copy(const std::string& from, std::string to) {
    const dos::File source(from);
    const auto source_path = dos::host_path(from);
    if (!source || !source_path) return complain_about(from);

    // Tested before a directory is completed with the source's name, so it judges only what the
    // caller wrote.
    if (dos::has_wildcards(to)) return complain(to + " is not the name of one file.");
    if (names_directory(to)) {
        // After a bare drive no backslash is added, as that would mean the drive's root: A.ZIP
        // copied to D: becomes D:A.ZIP, and to C:\UP it becomes C:\UP\A.ZIP.
        const std::string separator = to.ends_with(':') ? "" : "\\";
        to += separator + dos::split_path(from).file_name();
    }
    // This has to wait until the directory has been completed, or a copy into the source's own
    // directory would slip through.
    if (source.is_at(to)) return complain(from + " cannot be copied onto itself.");

    Destination destination(to);
    if (!destination) return complain_about(to);
    const Staging staging(to);
    const std::string staged = staging.path("COPY");
    const bool copied = staging && dos::checked(host::copy_file(*source_path, staged)) &&
                        destination.replace_with(staged);
    return copied ? exit_done : complain_about(to);
}

int remove(const std::string& pattern) {
    const std::vector<std::string> names = dos::find(pattern);
    if (names.empty()) return complain_about(pattern);

    const dos::PathParts parts = dos::split_path(pattern);
    int result = exit_done;
    for (const std::string& name : names) {
        // The names found are joined to the pattern's location again: C:\UP\*.TMP and A.TMP give
        // C:\UP\A.TMP. One that cannot be removed does not spare the rest.
        const std::string file = parts.location() + name;
        if (!dos::remove_file(file)) result = complain_about(file);
    }
    return result;
}

// The sysop's own PKZIP.EXE comes first here too.
int pkzip(Arguments names) {
    constexpr std::string_view name = "PKZIP.EXE";
    const auto program = dos::find_program(name);
    if (!program) return run_archiver(name, names);
    return run({.program = *program, .arguments = {names.begin(), names.end()}});
}

}  // namespace

int run_interpreter(Arguments arguments) {
    if (has_form(arguments, {"/C", "COPY", any_name, any_name, ">NUL"})) {
        return copy(arguments[2], arguments[3]);
    }
    if (has_form(arguments, {"/C", "ECHO", "Y", "|", "DEL", any_name, ">NUL"})) {
        return remove(arguments[5]);
    }
    if (has_form(arguments, {"/C", "PKZIP", any_name, any_name})) {
        // Drops /C and PKZIP, leaving the archive and the file.
        return pkzip(arguments.subspan(2));
    }
    return complain("This COMMAND.COM runs only the door's COPY, DEL and PKZIP lines.");
}

}  // namespace tools
