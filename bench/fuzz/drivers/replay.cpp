// A target without libFuzzer: it tries the files that are named, or else its seeds and a series of
// mutations that is the same at every run.
#include <random>
#include <span>

#include "bench/fuzz/harness/target.h"
#include "tests/support/scratch.h"

namespace {

constexpr std::size_t most_changes = 8;
constexpr std::size_t longest_change = 16;

std::mt19937 generator;

std::size_t random_below(std::size_t limit) {
    return generator() % limit;
}

// Puts random bytes in the place of as many others, or of more or fewer.
void change(std::string& input) {
    std::string bytes(1 + random_below(longest_change), '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator());
    const std::size_t replaced = random_below(2) == 0 ? bytes.size() : random_below(longest_change);
    input.replace(random_below(input.size() + 1), replaced, bytes);
}

}  // namespace

int main(int argc, char** argv) {
    for (const char* name : std::span(argv + 1, argv + argc))
        fuzz::try_input(test::read_file(name));
    if (argc > 1) return 0;

    const std::vector<std::string> seeds = fuzz::seeds();
    for (const std::string& seed : seeds) fuzz::try_input(seed);
    for (int mutation = 0; mutation < fuzz::mutations_in_tests; ++mutation) {
        std::string input = seeds[random_below(seeds.size())];
        for (std::size_t left = 1 + random_below(most_changes); left > 0; --left) change(input);
        fuzz::try_input(input);
    }
}
