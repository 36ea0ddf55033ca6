// Any format, with arguments of the right kind, of the wrong kind and missing.
#include <cstdint>
#include <limits>

#include "bench/fuzz/harness/target.h"
#include "platform/dos/format.h"
#include "platform/dos/text.h"

namespace fuzz {
namespace {

// Output allowed for each character of the pattern. The 17 characters of the last seed may give
// 170,000 at most, though one width in it asks for nearly ten thousand million.
constexpr std::size_t widest_conversion = 10'000;

// Numbers and texts alternate unevenly, so a conversion or a `*` can meet either kind, and the
// extremes too.
template <typename Number>
void format_with_extremes(std::string_view pattern) {
    constexpr Number least = std::numeric_limits<Number>::min();
    constexpr Number most = std::numeric_limits<Number>::max();
    const std::string text = dos::format(pattern, least, most, least, "text", most, "", 0, -1);
    require(text.size() <= pattern.size() * widest_conversion, "a width is not bounded");
}

}  // namespace

const int mutations_in_tests = 5000;

std::vector<std::string> seeds() {
    return {"%d %5ld %-3i %+02u % x", "%Fs %-20.10s %c%%", "%*d %.*s %*.*X %o",
            "%n %9999999999d %"};
}

// The input is also an argument to itself, so a text conversion may have to print any bytes.
void try_input(std::string_view input) {
    format_with_extremes<std::int32_t>(input);
    format_with_extremes<std::int64_t>(input);
    dos::format(input, "a text", input, 7);
    const std::string bare = dos::format(input);
    require(dos::contains(input, "%") || bare == input, "plain text has changed");
}

}  // namespace fuzz
