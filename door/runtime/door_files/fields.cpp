/*
 * Loads a door file into a string and decodes the fields that the readers pick out by offset; an
 * offset past the end gives an empty text or 0.
 */
#include "door/runtime/door_files/fields.h"

#include <algorithm>

#include "door/runtime/door_state.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::size_t largest_door_file = 0xFFFF;

}  // namespace

door_open_result read_whole(dos::File& file, std::string& bytes) {
    if (!file) return door_file_missing;
    // The one byte more tells a file at the limit from a larger one; a failed read ends up empty,
    // and so unreadable.
    bytes = file.read_up_to(largest_door_file + 1).value_or("");
    if (bytes.empty()) return door_file_unreadable;
    return bytes.size() > largest_door_file ? no_memory : door_ok;
}

std::string_view text_at(std::string_view bytes, std::size_t offset, std::size_t width) {
    // `substr` throws for a start past the end, hence the `min`.
    return dos::before_first(bytes.substr(std::min(offset, bytes.size()), width), '\0');
}

std::uint8_t byte_at(std::string_view bytes, std::size_t offset) {
    return offset < bytes.size() ? static_cast<std::uint8_t>(bytes[offset]) : 0;
}

std::uint16_t word_at(std::string_view bytes, std::size_t offset) {
    if (offset + 2 > bytes.size()) return 0;
    return static_cast<std::uint16_t>(byte_at(bytes, offset) | byte_at(bytes, offset + 1) << 8);
}

bool flag_at(std::string_view bytes, std::size_t offset) {
    return byte_at(bytes, offset) & 1;
}

std::string word_bytes(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string yymmdd(std::string_view text) {
    constexpr std::string_view form = "mm-dd-yy";
    if (text.size() < form.size()) return "";
    const std::string date(text.substr(text.size() - form.size()));
    // `form` doubles as the map: "yy" is found at 6, so the year is taken from there.
    const auto part = [&](std::string_view name) { return date.substr(form.find(name), 2); };
    return part("yy") + part("mm") + part("dd");
}

void note_ansi(bool& flag, bool on) {
    flag = on;
    // Not cleared when `on` is false, since the other flag may have set it.
    if (on) door_state.ansi_output = true;
}

}  // namespace door
