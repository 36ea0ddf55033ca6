/*
 * Turns names from outside into ones that DOS paths and archivers can take. A name is cut to its
 * last piece, cleaned of unwanted characters and shortened from the stem, so that its extension
 * survives. Archive members keep their own name where they can, and otherwise go through the same
 * cleaning and gain a checksum.
 */
#include "tools/names.h"

#include <algorithm>
#include <cstdint>

#include "platform/dos/format.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"

namespace tools {
namespace {

constexpr std::size_t max_plain_length = 64;
constexpr std::size_t max_kept_extension = 4;  // with its dot

constexpr std::string_view plain_punctuation = "-_.~";
constexpr std::string_view member_punctuation = "-_.~ !#$%&'()+,=@^{}";

// At the start of a name these make an option, a list file or a hidden file.
constexpr std::string_view bad_starts = "-+@!.~ ";

// Lower case counts as letters too; path separators, wildcards and bytes beyond ASCII are in
// neither list, and so fail.
bool is_among(char character, std::string_view punctuation) {
    const char upper = dos::upper_case(character);
    return (upper >= 'A' && upper <= 'Z') || dos::is_digit(upper) ||
           punctuation.find(upper) != std::string_view::npos;
}

bool starts_badly(std::string_view name) {
    return name.find_first_of(bad_starts) == 0;
}

// Puts the mark before the extension, cutting the name as far as it must.
std::string fitted(std::string_view name, std::string_view mark, std::size_t max_length) {
    const dos::PathParts parts = dos::split_path(name);
    const std::string ending = std::string(mark) + parts.extension.substr(0, max_kept_extension);
    return parts.name.substr(0, max_length - ending.size()) + ending;
}

// FNV-1a, folded to five hexadecimal digits.
std::uint32_t checksum(std::string_view text) {
    constexpr std::uint32_t offset_basis = 2166136261;
    constexpr std::uint32_t prime = 16777619;
    constexpr int bits = 20;
    std::uint32_t hash = offset_basis;
    for (const unsigned char byte : text) hash = (hash ^ byte) * prime;
    return (hash ^ hash >> bits) % (1u << bits);
}

}  // namespace

std::string_view last_piece(std::string_view path) {
    // With no separator find_last_of gives npos, and adding 1 wraps it to 0, which keeps the whole
    // name.
    return path.substr(path.find_last_of("/\\:") + 1);
}

std::string plain_name(std::string_view sent_name) {
    std::string name = dos::to_upper(last_piece(sent_name));
    // Trailing dots and spaces go first, so a name made only of them, such as "..", ends up empty
    // and becomes UPLOAD.
    name.erase(name.find_last_not_of(". ") + 1);
    if (name.empty()) return "UPLOAD";

    for (char& character : name) {
        if (!is_among(character, plain_punctuation)) character = '_';
    }
    // Replaced rather than removed, so the length stays: -RF.TXT becomes _RF.TXT.
    if (starts_badly(name)) name.front() = '_';
    return name.size() > max_plain_length ? fitted(name, "", max_plain_length) : name;
}

std::string numbered_name(std::string_view name, int number) {
    const dos::PathParts parts = dos::split_path(name);
    return dos::format("%s~%d%s", parts.name, number, parts.extension);
}

std::string member_name(std::string_view file_name, std::size_t max_length) {
    const auto acceptable = [](char character) { return is_among(character, member_punctuation); };
    if (file_name.size() <= max_length && !starts_badly(file_name) &&
        std::ranges::all_of(file_name, acceptable)) {
        return std::string(file_name);
    }
    // The checksum is of the name as sent, before cleaning makes different names alike. With a
    // limit of 12, the mark takes 6 and .TXT takes 4, which leaves 2 characters of the stem.
    return fitted(plain_name(file_name), dos::format("~%05X", checksum(file_name)), max_length);
}

}  // namespace tools
