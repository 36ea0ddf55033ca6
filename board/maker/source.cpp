/*
 * Reads, writes and splits text for the build, and ends the program when a file fails, so callers
 * need not check for errors.
 */
#include "board/maker/source.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/dos/file.h"
#include "platform/dos/text.h"

namespace board {

void give_up(std::string_view file, std::string_view complaint) {
    std::cerr << file << ": " << complaint << '\n';
    // std::exit does not unwind the stack, so the callers' local objects are not destroyed.
    std::exit(EXIT_FAILURE);
}

std::string read_source(std::string_view path) {
    constexpr std::size_t longest_source = 1 << 20;
    dos::File file(path);
    const auto text = file ? file.read_up_to(longest_source) : std::nullopt;
    if (!text) give_up(path, "cannot be read");
    return *text;
}

void write_text_file(std::string_view path, std::string_view text) {
    dos::File file(path,
                   {.access = dos::Access::write, .creation = dos::Creation::always, .text = true});
    if (!file || !file.write(text)) give_up(path, "cannot be written");
}

// Empty pieces in the middle are kept, and read_paragraphs() needs them to see blank lines. A
// separator at the end adds none: "a||b|" gives "a", "" and "b", and an empty text gives nothing.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        std::string_view piece = dos::before_first(text, separator);
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        pieces.emplace_back(dos::trim_right(piece));
    }
    return pieces;
}

}  // namespace board
