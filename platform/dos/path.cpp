/*
 * Turns DOS paths into host paths, and host names back into what DOS programs see. `host_path` is
 * the centre: it picks a drive's root and starting directory, `steps_of` reduces the path to
 * names, and `walk` matches those to real entries whatever their case. Searches and directory
 * changes go through it, and it leaves a reason behind when it gives nothing. Directories from the
 * drive table end in a slash, while paths that `walk` returns do not, except "/" itself.
 */
#include "platform/dos/path.h"

#include <algorithm>

#include "platform/dos/drives.h"
#include "platform/dos/error.h"
#include "platform/dos/text.h"
#include "platform/host/files.h"

namespace dos {
namespace {

constexpr std::string_view separators = "\\/";

// A host name may hold a backslash, which DOS would take for a separator. It is shown as this.
constexpr char backslash_stand_in = '|';

// Takes either case, so "c:" gives 2. Without a letter before the colon there is no drive, and the
// colon is part of a name.
std::optional<int> drive_of(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') return std::nullopt;
    const int drive = upper_case(path[0]) - 'A';
    return drive >= 0 && drive < drive_count ? std::optional(drive) : std::nullopt;
}

bool exists(const std::string& path) {
    return host::entry_kind(path) != host::EntryKind::missing;
}

// Not reversible by itself. `entry_name` compares names in this shown form, so a name given back
// by a search finds its entry again.
std::string dos_name(std::string host_name) {
    std::ranges::replace(host_name, '\\', backslash_stand_in);
    return host_name;
}

// DOS ignores dots and blanks at the end, so "README. " means "README". A name of nothing else
// stays whole rather than become empty.
std::string_view significant_part(std::string_view name) {
    const std::size_t last = name.find_last_not_of(". ");
    return last == std::string_view::npos ? name : name.substr(0, last + 1);
}

// What the directory calls the entry, or will call it once it is created.
std::string entry_name(const std::string& directory, std::string_view given) {
    const std::string name(significant_part(given));
    // These guesses save reading the directory in the common cases, and let an exact name win over
    // one that differs in case.
    for (const std::string& guess : {std::string(given), name, to_lower(name)}) {
        if (exists(directory + guess)) return guess;
    }

    std::optional<std::string> first_match;
    for (const std::string& entry : host::list_directory(directory)) {
        const std::string shown = dos_name(entry);
        if (!equal_ignoring_case(shown, name) && !equal_ignoring_case(shown, given)) continue;
        // Several entries may differ only in case, and the host lists them in no fixed order. The
        // smallest makes the choice repeatable: "rEADME" picks "README" before "Readme".
        if (!first_match || entry < *first_match) first_match = entry;
    }
    return first_match.value_or(name);
}

// The names along a path. Each ".." takes back the one before it or, failing that, moves `start`
// up.
std::optional<std::vector<std::string_view>> steps_of(std::string_view path, std::string& start,
                                                      const std::string& root) {
    // The names are views into `path`, which must outlive them.
    std::vector<std::string_view> steps;
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find_first_of(separators));
        // The last name has no separator after it, so one more than its size could pass the end.
        path.remove_prefix(std::min(step.size() + 1, path.size()));

        const std::string_view trimmed = trim_right(step);
        // Empty names come from doubled or closing separators. Trimming serves the tests only; the
        // name is kept as given.
        if (trimmed.empty() || trimmed == ".") continue;
        if (trimmed != "..") {
            steps.push_back(step);
        } else if (!steps.empty()) {
            steps.pop_back();
        } else if (start != root) {
            // Searching from before the closing slash finds the one ahead of the last name:
            // "/srv/c/games/" becomes "/srv/c/".
            start.erase(start.rfind('/', start.size() - 2) + 1);
        } else {
            // Already at the root, so ".." would leave the drive.
            return std::nullopt;
        }
    }
    return steps;
}

std::string walk(std::string directory, const std::vector<std::string_view>& steps) {
    // Tries the whole path as spelled first, which costs one question to the host instead of a
    // search at each level.
    std::string exact = directory;
    for (const std::string_view step : steps) exact.append(step) += '/';
    if (exact.size() > 1) exact.pop_back();
    if (steps.empty() || exists(exact)) return exact;

    // Each name is looked up in the directory already found for those before it, so the order
    // matters. Names without a match stay, which lets the result stand for a file still to be
    // created.
    for (const std::string_view step : steps) directory += entry_name(directory, step) + '/';
    directory.pop_back();
    return directory;
}

// Ignores case. Going back to the last star is enough, as an earlier one gains nothing by taking
// more. With "*ab" and "aab", the star first takes nothing, "b" fails against the second "a", and
// the retry with one character taken fits.
bool matches(std::string_view pattern, std::string_view name) {
    // Where to try again, with the last star taking one more character.
    std::optional<std::string_view> after_star;
    std::string_view unmatched;
    while (!name.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            after_star = pattern;
            unmatched = name;
        } else if (!pattern.empty() &&
                   (pattern[0] == '?' || upper_case(pattern[0]) == upper_case(name[0]))) {
            pattern.remove_prefix(1);
            name.remove_prefix(1);
        } else if (after_star) {
            pattern = *after_star;
            unmatched.remove_prefix(1);
            name = unmatched;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars, which may stand for nothing, can be left.
    return pattern.find_first_not_of('*') == std::string_view::npos;
}

bool wildcard_finds(std::string_view pattern, const std::string& name) {
    if (name.starts_with('.')) return false;
    // A name without a dot is also tried with one at its end, so "*.*" finds "README" as
    // "README.".
    return matches(pattern, name) || (!contains(name, ".") && matches(pattern, name + '.'));
}

bool is_wanted(const std::string& path, Find kind) {
    const host::EntryKind found = host::entry_kind(path);
    return found == host::EntryKind::file ||
           (found == host::EntryKind::directory && kind == Find::files_and_directories);
}

std::vector<std::string> find_one(std::string_view path, Find kind) {
    const auto found = host_path(path);
    // A blank path would otherwise lead to the current directory itself.
    if (trim_right(path).empty() || !found || !is_wanted(*found, kind)) return {};
    return {dos_name(found->substr(found->rfind('/') + 1))};
}

std::vector<std::string> find_many(const PathParts& pattern, Find kind) {
    const auto directory = host_path(pattern.location());
    if (!directory) return {};

    const std::string wanted(trim_right(pattern.file_name()));
    std::vector<std::string> names;
    for (const std::string& entry : host::list_directory(*directory)) {
        std::string name = dos_name(entry);
        if (wildcard_finds(wanted, name) && is_wanted(*directory + '/' + entry, kind)) {
            names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

// Cuts from left to right, so the pieces joined again give the path: "C:\A.B\X.TXT" becomes "C:",
// "\A.B\", "X" and ".TXT". The directory goes first, so that its dots start no extension. Without
// a separator, `npos` + 1 is 0 and the directory is empty.
PathParts split_path(std::string_view path) {
    const auto take = [&path](std::size_t count) {
        const std::string piece(path.substr(0, count));
        path.remove_prefix(piece.size());
        return piece;
    };
    PathParts parts;
    if (drive_of(path)) parts.drive = take(2);
    parts.directory = take(path.find_last_of(separators) + 1);
    parts.name = take(path.rfind('.'));
    parts.extension = path;
    return parts;
}

std::string join_path(std::string_view directory, std::string_view name) {
    // A directory that already ends in a separator does no harm, as `steps_of` skips the empty
    // name between. An empty directory would make this a path from the root.
    return std::string(directory).append("\\").append(name);
}

std::string without_extensions(std::string_view path) {
    const PathParts parts = split_path(path);
    // The name still holds all but the last extension: "A.B.C" splits into "A.B" and ".C", and the
    // cut at the first dot leaves "A".
    return parts.location().append(before_first(parts.name, '.'));
}

bool has_wildcards(std::string_view path) {
    return split_path(path).file_name().find_first_of("*?") != std::string::npos;
}

std::optional<std::string> host_path(std::string_view path) {
    std::optional<std::string> root = "/";
    std::optional<std::string> start = root;
    // A leading slash marks an absolute host path, which bypasses the drives. A leading backslash
    // means the root of a drive. "C:X" starts from that drive's current directory, "C:\X" from its
    // root.
    if (!path.starts_with('/')) {
        const auto named_drive = drive_of(path);
        if (named_drive) path.remove_prefix(2);
        const int drive = named_drive ? *named_drive : current_drive();
        root = drive_root(drive);
        start = path.find_first_of(separators) == 0 ? root : drive_directory(drive);
    }
    if (!root || !start) {
        fail(Error::invalid_drive);
        return std::nullopt;
    }

    // The host would read a name only as far as a NUL, and so reach another file.
    const auto steps = steps_of(path, *start, *root);
    if (!steps || path.find('\0') != std::string_view::npos) {
        fail(Error::path_not_found);
        return std::nullopt;
    }
    return walk(*start, *steps);
}

std::optional<std::string> real_path(std::string_view path) {
    const auto name = host_path(path);
    if (!name) return std::nullopt;
    // Falls back on the unresolved path when the host gives no answer.
    return host::real_path(*name).value_or(*name);
}

std::string current_directory() {
    const int drive = current_drive();
    // Backslashes in host names must be replaced before slashes turn into backslashes below. It is
    // one character for one, so the root's length still fits: with root "/srv/c/", "/srv/c/games/"
    // leaves "games/" and then "games".
    std::string directory = dos_name(drive_directory(drive).value_or("/"));
    directory.erase(0, drive_root(drive).value_or("/").size());
    if (!directory.empty()) directory.pop_back();
    std::ranges::replace(directory, '/', '\\');
    return drive_letter(drive) + (":\\" + directory);
}

bool change_directory(std::string_view path) {
    const auto directory = host_path(path);
    // A path without a drive letter offers the current drive, though `enter_directory` may settle
    // on another that holds the directory.
    return directory && enter_directory(drive_of(path).value_or(current_drive()), *directory);
}

bool make_directory(std::string_view path) {
    const auto directory = host_path(path);
    return directory && checked(host::make_directory(*directory));
}

std::vector<std::string> find(std::string_view pattern, Find kind) {
    const auto names =
        has_wildcards(pattern) ? find_many(split_path(pattern), kind) : find_one(pattern, kind);
    // This replaces a more exact reason that `host_path` may have left, such as a missing drive.
    if (names.empty()) fail(Error::file_not_found);
    return names;
}

}  // namespace dos
