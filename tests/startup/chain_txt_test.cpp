// The door file that the door reads itself.
#include "door/app/startup/chain_txt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "door/runtime/door_file.h"
#include "door/runtime/door_state.h"
#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "tests/support/door_files.h"
#include "tests/support/scratch.h"

namespace {

using namespace door;

// Boots the DOS layer as the door and makes the scratch directory current, so that read_chain_txt
// finds chain.txt by its bare name. Each test checks the returned block, the shared door_state or
// both.
class ChainTxt : public testing::Test {
protected:
    ChainTxt() {
        dos::boot(pc::Role::door);
        dos::change_directory(scratch.path().string());
    }

    // The file as a board writes it, with these lines changed.
    preset_door_block read(std::map<int, std::string> lines) {
        lines.try_emplace(3, "ADA K LOVELACE");
        lines.try_emplace(15, "1");
        lines.try_emplace(16, "1800.5");
        lines.try_emplace(21, "2");
        scratch.write("chain.txt", test::text_file(22, lines));
        preset_door_block block;
        EXPECT_EQ(read_chain_txt(block), door_ok);
        return block;
    }

    test::Scratch scratch;
};

TEST_F(ChainTxt, SecondsLeftBecomeWholeMinutes) {
    // The seconds are divided by 60 and cut towards zero, so -90 gives -1 and not -2. An exponent
    // is understood: 2.7599e3 is 2759.9 seconds, 45 whole minutes. A result too large for 16
    // signed bits stops at 32767, and an empty line counts as 0.
    const std::pair<std::string, int> cases[] = {{"150.9", 2},  {"60", 1},     {"59.9", 0},
                                                 {"", 0},       {"-90", -1},   {" 2.7599e3", 45},
                                                 {"7200", 120}, {"1e9", 32767}};
    for (const auto& [seconds, minutes] : cases) {
        EXPECT_EQ(read({{16, seconds}}).minutes_left, minutes) << seconds;
    }
}

TEST_F(ChainTxt, PortIsTakenOnlyForARemoteCall) {
    EXPECT_EQ(read({{15, "0"}, {21, "2"}}).port_digit, '0');
    EXPECT_EQ(read({{15, "1"}, {21, "2"}}).port_digit, '2');
    EXPECT_EQ(read({{15, "1"}, {21, "3 (COM3)"}}).port_digit, '3');
}

TEST_F(ChainTxt, CallerFieldsAreCutToTheirWidths) {
    read({{1, "1234"},
          {3, "BARTHOLOMEW-ALEXANDER VON HOHENHEIM"},
          {10, "300"},
          {11, "110"},
          {14, "1"},
          {20, "115200"},
          {22, "The Long Board " + std::string(60, '=')}});
    EXPECT_EQ(door_state.user_record_no, 1234);
    // The cut falls after 25 characters, here just behind VON, while caller_whole_name keeps the
    // full line.
    EXPECT_EQ(door_state.caller_name, "BARTHOLOMEW-ALEXANDER VON");
    EXPECT_EQ(door_state.caller_whole_name, "BARTHOLOMEW-ALEXANDER VON HOHENHEIM");
    // The first name is the first word, cut to 15 characters.
    EXPECT_EQ(door_state.caller_first_name, "BARTHOLOMEW-ALE");
    // The page length keeps its low byte: 300 becomes 44.
    EXPECT_EQ(door_state.page_length, 300 % 256);
    EXPECT_EQ(door_state.security_text, "110");
    EXPECT_EQ(door_state.user_record.security, 110);
    EXPECT_TRUE(door_state.caller_ansi);
    EXPECT_EQ(door_state.baud_text, "11520");
    EXPECT_EQ(door_state.dte_rate_text, "11520");
    // The board name holds 62 characters, 15 of them the words and their blanks, so 47 of the 60
    // equals signs remain.
    EXPECT_EQ(door_state.bbs_name, "The Long Board " + std::string(62 - 15, '='));
    EXPECT_EQ(door_state.node_text, "0");

    // A second read over the same door_state shows that values of the first caller are replaced,
    // the ANSI flag among them.
    read({{3, "ADA K LOVELACE"}, {11, "1234567"}, {14, "0"}});
    EXPECT_EQ(door_state.caller_first_name, "ADA");
    EXPECT_EQ(door_state.security_text, "1234");
    // The number comes from the whole line and not from the four characters kept as text: 1234567
    // leaves 135, where 1234 would leave 210.
    EXPECT_EQ(door_state.user_record.security, 1234567 % 256);
    EXPECT_FALSE(door_state.caller_ansi);
}

TEST_F(ChainTxt, EveryLineEndOfABoardEndsALine) {
    const std::map<int, std::string> lines = {
        {3, "ADA LOVELACE"}, {15, "1"}, {16, "150.9"}, {21, "2"}, {22, "Analytical"}};
    for (const test::BoardLineEnds& ends : test::board_line_ends) {
        const std::string whole = test::text_file(22, lines, ends.line_end);
        const std::string without_last_end =
            test::text_file(21, lines, ends.line_end) + "Analytical";
        for (const std::string& text : {whole, without_last_end, without_last_end + "\x1a"}) {
            scratch.write("chain.txt", text);
            preset_door_block block;
            ASSERT_EQ(read_chain_txt(block), door_ok);
            EXPECT_EQ(door_state.caller_name, "ADA LOVELACE") << ends.name;
            EXPECT_EQ(std::pair(block.port_digit, block.minutes_left), std::pair('2', 2))
                << ends.name;
            EXPECT_EQ(door_state.bbs_name, "Analytical") << ends.name;
        }
    }
}

TEST_F(ChainTxt, ShortFileLeavesTheMissingLinesEmpty) {
    scratch.write("CHAIN.TXT", "7\r\n\r\nGRACE HOPPER\r\n");
    preset_door_block block;
    ASSERT_EQ(read_chain_txt(block), door_ok);
    EXPECT_EQ(door_state.caller_first_name, "GRACE");
    EXPECT_EQ(block.port_digit, '0');
    EXPECT_EQ(block.minutes_left, 0);
    EXPECT_EQ(door_state.bbs_name, "");
}

// A file of no bytes gets the same answer as no file, unlike a short one, which is read as far as
// it goes.
TEST_F(ChainTxt, MissingOrEmptyFileIsMissing) {
    preset_door_block block;
    EXPECT_EQ(read_chain_txt(block), door_file_missing);
    scratch.write("chain.txt", "");
    EXPECT_EQ(read_chain_txt(block), door_file_missing);
}

}  // namespace
