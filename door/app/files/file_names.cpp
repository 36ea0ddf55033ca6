/*
 * Tests files and judges the names that callers give them. Names are compared in the form
 * stored_name gives: is_plain_file_name holds that form against the forbidden characters and the
 * door's own report names, and is_record_file_name adds the limits of a short DOS name.
 * disarmed_name and record_file_name go the other way and make an acceptable name out of a bad
 * one; the latter puts each candidate through is_record_file_name, so that making and testing
 * cannot drift apart. Outcomes of file operations go through note_file_result into the shared
 * last_result.
 */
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

constexpr std::size_t max_short_stem = 8;
constexpr std::size_t max_short_extension = 3;
constexpr std::string_view short_name_marks = "-_~";
constexpr std::string_view short_name_bad_starts = "-~";
// At full width the mark ~999 still leaves four of the eight stem characters.
constexpr int max_name_numbers = 999;

// Names that DOS gives to its devices, with any extension.
constexpr std::string_view device_names[] = {
    "AUX",  "CON",  "NUL",  "PRN",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// Without the cast, letters above 127 would be negative where char is signed, and would be refused
// as control characters.
bool is_forbidden(char character) {
    return static_cast<unsigned char>(character) < ' ' ||
           forbidden_characters.find(character) != std::string_view::npos;
}

// Expects a name that has been through stored_name, since the configured one is brought to that
// form and the comparison is exact.
bool is_out_file(std::string_view name) {
    return name == stored_name(dos::split_path(config_record.report_out).file_name());
}

// Job reports are named by the bare job number, so 123 is refused, and so is 123 with an archive's
// extension. Any other extension lets a stem of digits pass.
bool is_job_file(std::string_view name) {
    const dos::PathParts parts = dos::split_path(name);
    return std::ranges::all_of(parts.name, dos::is_digit) &&
           (parts.extension.empty() || is_archive_extension(parts.extension));
}

// Small letters fail here, so the text must be in upper case already.
bool is_short_name_character(char character) {
    return (character >= 'A' && character <= 'Z') || dos::is_digit(character) ||
           short_name_marks.find(character) != std::string_view::npos;
}

struct ShortName {
    std::string stem;
    std::string extension;  // without its dot
};

// At the last dot, unless that begins the name.
ShortName split_at_extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // A name such as .PROFILE is all stem, and A.B.C splits into A.B and C.
    if (dot == 0 || dot == std::string_view::npos) return {std::string(name), {}};
    return {std::string(name.substr(0, dot)), std::string(name.substr(dot + 1))};
}

// A namesake that came numbered, MINUTES~1 say, must not lose its number when its stem is cut: it
// would become a name that says nothing of the file it follows.
bool cut_loses_number(std::string_view stem, std::size_t room) {
    // MINUTES~1 has nine characters, so with room for eight the cut would leave MINUTES~. The mark
    // needs a digit after it, because all_of is true for an empty rest.
    const std::size_t mark = stem.rfind('~');
    return stem.size() > room && mark != std::string_view::npos && mark + 1 < stem.size() &&
           std::ranges::all_of(stem.substr(mark + 1), dos::is_digit);
}

// A name that must be shorter gives up its stem first, down to one letter beside the mark, and
// only then its extension. A dot without a letter after it would say nothing.
std::string fitted_ending(std::string_view extension, std::string_view mark, std::size_t width) {
    const std::size_t least_stem = 1 + mark.size();
    // Below this width there is no room for one stem letter, the mark, a dot and one letter of
    // extension. With the mark ~1 the least width is 5.
    if (extension.empty() || width < least_stem + 2) return {};
    return "." + std::string(extension.substr(0, width - least_stem - 1));
}

// The letters of the stem that fit beside the mark and the ending.
std::size_t fitted_stem_room(std::string_view extension, std::string_view mark, std::size_t width) {
    const std::size_t ending = fitted_ending(extension, mark, width).size();
    // Width 12 with .TXT and ~1 gives min(8, 8) - 2 = 6 letters. The caller must make sure that
    // the mark is shorter than both the width and eight, or the subtraction would wrap.
    return std::min(max_short_stem, width - ending) - mark.size();
}

std::string with_short_characters(std::string text) {
    std::ranges::replace_if(
        text, [](char character) { return !is_short_name_character(character); },
        harmless_character);
    return text;
}

}  // namespace

bool find_file(std::string_view path) {
    return !dos::find(path).empty();
}

bool find_dir(std::string_view path) {
    return !dos::find(path, dos::Find::files_and_directories).empty();
}

bool is_empty_file(std::string_view path) {
    // A file that cannot be opened counts as not empty.
    const dos::File file(path);
    return file && file.length() == 0;
}

bool can_create_file(std::string_view path) {
    // The file is really made for a moment, and one that exists already makes this fail. The
    // temporary closes at the end of this statement, before the file is removed, and the result is
    // noted first, so that last_result tells of the creation and not of the removal.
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
    // For a name of nothing but dots and blanks the search gives npos, and npos + 1 is 0, so the
    // result is empty.
    return dos::to_upper(name.substr(0, name.find_last_not_of(". ") + 1));
}

bool is_plain_file_name(std::string_view name) {
    const std::string stored = stored_name(name);
    return !stored.empty() && stored.find_first_of(forbidden_beginnings) != 0 &&
           std::ranges::none_of(stored, is_forbidden) && !is_out_file(stored) &&
           !is_job_file(stored);
}

std::string disarmed_name(std::string_view name) {
    // The character in front deals with an empty name, a forbidden beginning and a name of digits
    // alone: 123.ZIP becomes _123.ZIP.
    std::string disarmed = harmless_character + stored_name(name);
    std::ranges::replace_if(disarmed, is_forbidden, harmless_character);
    return disarmed;
}

bool is_record_file_name(std::string_view name) {
    if (!is_plain_file_name(name)) return false;
    const ShortName parts = split_at_extension(stored_name(name));
    // The stem may still hold a dot, as in A.B.C, and then fails the character test. Device names
    // are compared without the extension, so CON.TXT is refused as well as CON.
    return !parts.stem.empty() && parts.stem.size() <= max_short_stem &&
           parts.extension.size() <= max_short_extension &&
           std::ranges::all_of(parts.stem + parts.extension, is_short_name_character) &&
           parts.stem.find_first_of(short_name_bad_starts) != 0 &&
           std::ranges::find(device_names, parts.stem) == std::end(device_names);
}

// Number 0 stands for the name without a mark. LONGFILENAME.TEXT at width 12 gives LONGFILE.TEX,
// and if that is taken, LONGFI~1.TEX; at width 6 the two are LO.TEX and L~1.TE.
std::string record_file_name(std::string_view name, std::size_t width,
                             const std::function<bool(std::string_view)>& is_taken) {
    const ShortName parts = split_at_extension(stored_name(name));
    std::string stem = with_short_characters(parts.stem.empty() ? "FILE" : parts.stem);
    if (short_name_bad_starts.find(stem.front()) != std::string_view::npos) {
        stem.front() = harmless_character;
    }
    const std::string extension =
        with_short_characters(parts.extension.substr(0, max_short_extension));

    width = std::min(width, max_record_file_name);
    // Starting at 1 turns MINUTES~1 into MINUTE~1 instead of MINUTES~.
    const int first_number = cut_loses_number(stem, fitted_stem_room(extension, {}, width)) ? 1 : 0;
    for (int number = first_number; number <= max_name_numbers; ++number) {
        const std::string mark = number == 0 ? "" : "~" + std::to_string(number);
        // The mark would leave no letter of the stem. Longer marks follow, so no later number can
        // fit either; a width of 0 ends here at once.
        if (mark.size() >= std::min(width, max_short_stem)) break;
        const std::string ending = fitted_ending(extension, mark, width);
        const std::string candidate =
            stem.substr(0, fitted_stem_room(extension, mark, width)) + mark + ending;
        // The test also refuses unmarked names that were short enough but reserved: CON.TXT fails
        // and CON~1.TXT passes.
        if (is_record_file_name(candidate) && !is_taken(candidate)) return candidate;
    }
    return {};
}

}  // namespace door
