/*
 * Gives the targets their way to report a fault, and their ways to cut an input into files and
 * choices.
 */
#include "bench/fuzz/harness/target.h"

#include <cstdlib>
#include <iostream>

namespace fuzz {

void require(bool condition, std::string_view complaint) {
    if (condition) return;
    std::cerr << "FAULT: " << complaint << '\n';
    std::abort();
}

std::string joined_files(std::string_view first, std::string_view second) {
    return std::string(first).append(file_break).append(second);
}

// Cuts at the first mark, so a table that holds the same text ends there.
std::pair<std::string_view, std::string_view> split_files(std::string_view input) {
    const std::size_t end = input.find(file_break);
    if (end == std::string_view::npos) return {input, {}};
    return {input.substr(0, end), input.substr(end + file_break.size())};
}

// Byte 7 with a `count` of 4 gives 3. An empty input gives 0, and `count` must not be 0.
std::size_t take_choice(std::string_view& input, std::size_t count) {
    if (input.empty()) return 0;
    const auto byte = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    return byte % count;
}

}  // namespace fuzz
