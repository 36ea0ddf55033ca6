// The prompt file and the way it is split into lines.
#include "door/app/screen/prompts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "tests/support/scratch.h"

namespace {

using namespace door;
using Lines = std::vector<std::string>;

// A bare LF stays in its prompt. The CRs and 1Ahs just before an LF that ends a line are part of
// that end, and so are those at the end of the text.
TEST(SplitLines, OnlyCrLfAndCtrlZLfEndALine) {
    const std::pair<std::string, Lines> cases[] = {
        {"zero\r\none\r\ntwo\r\n", {"zero", "one", "two", ""}},
        {"one line\nand another\n", {"one line\nand another\n"}},
        {"bare\nstays\r\nin its line\n", {"bare\nstays", "in its line\n"}},
        {"last\r\nwithout end", {"last", "without end"}},
        {"ctrl-z\x1a\nends too\r\n", {"ctrl-z", "ends too", ""}},
        {"ctrl-z\x1a\r\ncr cr\r\r\nboth\r\x1a\r\n", {"ctrl-z", "cr cr", "both", ""}},
        {"lone\rcr\x1a kept\r\r\n\n", {"lone\rcr\x1a kept", "\n"}},
        {"cut after its cr\r", {"cut after its cr"}},
        {"\r\n\r\n", {"", "", ""}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(split_lines(text, 350), lines);
}

TEST(SplitLines, StopsAtTheMostLines) {
    EXPECT_EQ(split_lines("a\r\nb\r\nc\r\nd", 2), (Lines{"a", "b"}));
    EXPECT_EQ(split_lines("a\r\nb", 2), (Lines{"a", "b"}));
}

TEST(LoadPrompts, ReadsTheFirstTenThousandBytes) {
    dos::boot(pc::Role::door);
    test::Scratch scratch;
    dos::change_directory(scratch.path().string());

    // Prompt 0 is 9,990 bytes long, and the cut falls into prompt 1.
    scratch.write("PROMPTS.DAT", std::string(9'990, 'x') + "\r\n%s here and " +
                                     std::string(2'000, 'y') + "\r\nthree\r\n");
    load_prompts();
    EXPECT_EQ(prompt(static_cast<Prompt>(0)).size(), 9'990u);
    EXPECT_EQ(prompt(static_cast<Prompt>(1)), "%s here ");
    EXPECT_EQ(prompt(static_cast<Prompt>(2)), "");
    EXPECT_EQ(prompt(static_cast<Prompt>(349)), "");
    EXPECT_EQ(prompt(static_cast<Prompt>(500)), "");
}

}  // namespace
