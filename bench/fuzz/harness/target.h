// What every fuzz target gives its driver, and what the targets have in common.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

// Each target defines these three.

// Sound inputs, for the mutations to start from.
std::vector<std::string> seeds();

// Comes back unless the input shows a fault.
void try_input(std::string_view input);

// How many mutations are tried among the tests: a few seconds' worth.
extern const int mutations_in_tests;

// Aborts, which is how a driver learns of a fault.
void require(bool condition, std::string_view complaint);

// An input that stands for two files has this between them.
inline constexpr std::string_view file_break = "<NEXT FILE>";
std::string joined_files(std::string_view first, std::string_view second);
std::pair<std::string_view, std::string_view> split_files(std::string_view input);

// Takes a byte off the input, and makes it a number below `count`.
std::size_t take_choice(std::string_view& input, std::size_t count);

}  // namespace fuzz
