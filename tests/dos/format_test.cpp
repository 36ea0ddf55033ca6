/*
 * Holds `format` to the C library's `snprintf` wherever both can do the same, and to written-out
 * results for the rest. The first test builds its patterns in loops; the other two name single
 * cases.
 */
#include "platform/dos/format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace {

using dos::format;
using namespace std::string_literals;

std::string by_the_library(const std::string& pattern, auto argument) {
    char text[64];
    std::snprintf(text, sizeof text, pattern.c_str(), argument);
    return text;
}

TEST(Format, AgreesWithTheLibrary) {
    for (const std::string start : {"<%", "<%-", "<%0", "<%+", "<% ", "<%-0", "<%+0"}) {
        for (const char* sizes : {"", "1", "6", ".0", ".3", "6.3"}) {
            for (const char letter : std::string("diuxXo")) {
                const std::string pattern = start + sizes + letter + "%%>";
                for (const int number : {0, 7, -42, 123456789, std::numeric_limits<int>::min()}) {
                    EXPECT_EQ(format(pattern, number), by_the_library(pattern, number)) << pattern;
                }
            }
            const std::string pattern = start + sizes + "s>";
            // `c_str()` hands the library just "to" from the second text, so `format` has to stop
            // at a NUL inside a std::string as well.
            for (const std::string& text : {"text"s, "to\0 here"s}) {
                EXPECT_EQ(format(pattern, text), by_the_library(pattern, text.c_str())) << pattern;
            }
        }
    }
}

TEST(Format, KnowsSizeLettersAndStars) {
    EXPECT_EQ(format("%Fs|%-4Fs|%ld|%-ld|%3c", "a", "b", 70000L, -1, '\xF9'),
              "a|b   |70000|-1|  \xF9");
    // A negative star width means left-aligned: -3 with 2 gives "2  ".
    EXPECT_EQ(format("%*d|%*d|%-*.*s|", 3, 1, -3, 2, 4, 2, "abc"), "  1|2  |ab  |");
    EXPECT_EQ(format("%s", "100%d"), "100%d");
}

TEST(Format, ShowsWhatItCannotConvertAsItWasWritten) {
    for (const char* pattern : {"100%", "%n", "%s and %5d", "%-", "%*d", "%.*s", "%l", "% z"}) {
        EXPECT_EQ(format(pattern), pattern);
    }
    // A conversion that does not suit its argument still uses it up, so 3 goes to the last %d.
    // `%n` uses none, which leaves 1 for the %d after it.
    EXPECT_EQ(format("%s %d %d", 1, "two", 3), "%s %d 3");
    EXPECT_EQ(format("%n%d", 1), "%n1");
    EXPECT_LE(format("%99999999999999999999d%.2147483647d%*s", 1, 2, INT64_MIN, "x").size(), 4096);
}

}  // namespace
