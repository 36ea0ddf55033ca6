/*
 * Checks the memo file block by block: where a new memo goes, how its end is found, and what is
 * done about files that are cut short, damaged or of the dBase IV kind. The tests write or patch
 * NOTES.DBT as raw bytes, open it through the kit and compare both what the kit reads and what the
 * file then holds. Blocks are 512 bytes, and block 0 is the header, whose first four bytes give
 * the next free block with the low byte first.
 */
#include <random>

#include "kit.h"

namespace test {
namespace {

using namespace std::string_literals;

class KitMemo : public Kit {
protected:
    KitMemo() { write_notes({}); }

    block_number put(const std::string& text, memo_write_mode mode = no_soft_lines) const {
        block_number block = 0;
        EXPECT_EQ(trput(memos, block, text, mode), status_ok);
        return block;
    }

    std::string get(block_number block,
                    memo_read_mode mode = memo_read_mode::without_soft_returns) const {
        std::string text;
        EXPECT_EQ(trget(memos, block, text, mode), status_ok);
        return text;
    }

    // Clears the status as it goes, so a test can expect an error and carry on with the same
    // handles.
    kit_status status_of(block_number block) const {
        std::string text;
        return cleared(trget(memos, block, text, memo_read_mode::as_stored));
    }
};

TEST_F(KitMemo, AMemoTakesTheBlocksThatItsTextAndBothEndMarksNeed) {
    open_notes();
    // Two end marks follow the text. 510 bytes and the marks fill block 2 exactly; 511 need 513
    // bytes, so blocks 3 and 4 go and the next memo starts at 5. 65534 bytes and the marks take
    // 128 blocks, 7 to 134, and the last memo lands in 135. That makes 136 the next free block,
    // the \x88 looked for in the header.
    const std::pair<std::size_t, block_number> cases[] = {{0, 1},   {510, 2},   {511, 3},
                                                          {512, 5}, {65534, 7}, {1, 135}};
    for (const auto& [length, block] : cases) EXPECT_EQ(put(std::string(length, 'x')), block);
    for (const auto& [length, block] : cases) EXPECT_EQ(get(block), std::string(length, 'x'));
    EXPECT_EQ(scratch.read("NOTES.DBT").substr(0, 4), "\x88\0\0\0"s);
    EXPECT_EQ(scratch.read("NOTES.DBT").substr(135 * 512, 3), "x\x1A\x1A");
    // End marks or a zero inside a text would end it too early, so each is stored as a blank. The
    // s suffix keeps the literal from stopping at its zero.
    EXPECT_EQ(get(put("one\x1A\x1Atwo\0three"s)), "one  two three");
}

TEST_F(KitMemo, SoftLinesBreakAfterBlanksAndComeOutAgain) {
    open_notes();
    // A line may fill all 10 places, as "abcde ghij" does. A longer one breaks behind the last
    // blank that fits, or in the middle of a word when there is none, and hard line ends start the
    // count anew.
    const std::pair<std::string, std::string> cases[] = {
        {"one two three", "one two \x8D\nthree"},
        {"abcdefghijklm", "abcdefghij\x8D\nklm"},
        {"abcde ghij", "abcde ghij"},
        {"abcde ghij\r\nab\r\nabcdefghi", "abcde ghij\r\nab\r\nabcdefghi"},
    };
    for (const auto& [text, stored] : cases) {
        EXPECT_EQ(get(put(text, 10), memo_read_mode::as_stored), stored);
    }

    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        std::string text(random() % 40, ' ');
        // The letters include \x8D and \n, so some texts hold by themselves what looks like a soft
        // line end. They too must come back unchanged, at widths from 1 to 9. The fixed seed gives
        // the same texts on each run.
        for (char& character : text) character = "aaa \r\n\x8D"[random() % 7];
        ASSERT_EQ(get(put(text, 1 + round % 9)), text);
    }
}

TEST_F(KitMemo, AShortLastBlockWithOneEndMarkIsReadAndNeverWrittenOver) {
    scratch.write("NOTES.DBT", std::string(512, '\0') + "theirs\x1A");  // and the header lags
    open_notes();
    EXPECT_EQ(get(1), "theirs");
    EXPECT_EQ(put("ours"), 2);
    EXPECT_EQ(get(1), "theirs");
}

// As a writer leaves it that stopped in the middle of its last memo, or a file that was cut off.
TEST_F(KitMemo, AMemoWithoutEndMarksEndsWithTheFileAndStaysSoWhenOthersFollow) {
    // These bytes replace Bob's memo in block 2, the last in the file. Zeros at the end are taken
    // as filling and dropped, while the blanks before them belong to the text. The 700 bytes reach
    // into block 3, so Cy's memo has to start behind that.
    const std::pair<std::string, std::string> cases[] = {
        {"unfinished", "unfinished"},
        {std::string(512, 'x'), std::string(512, 'x')},
        {std::string(511, 'y'), std::string(511, 'y')},
        {std::string(700, 'z'), std::string(700, 'z')},
        {"padded  " + std::string(504, '\0'), "padded  "},
        {std::string(512, 'w') + std::string(512, '\0'), std::string(512, 'w')},
    };
    for (const auto& [stored, text] : cases) {
        write_notes({{"Ann", "first"}, {"Bob", "second"}});
        scratch.write("NOTES.DBT", scratch.read("NOTES.DBT").substr(0, 2 * 512) + stored);
        open_notes();
        EXPECT_EQ(get(2), text);
        add_note("Cy", "third");
        EXPECT_EQ(read_notes(), (Rows{{"Ann", "first"}, {"Bob", text}, {"Cy", "third"}}));
        EXPECT_EQ(read_table(scratch.path("NOTES.DBF")), read_notes());
        // The next round rewrites both files, so the handles must be closed first.
        dexit();
    }
}

TEST_F(KitMemo, ANextFreeBlockPastTheEndOfTheFileCountsAsTheEnd) {
    write_notes({{"Ann", "a"}});
    patch("NOTES.DBT", 0, "\0\0\x80\0"s);  // 8,388,608
    open_notes();
    add_note("Bob", "b");
    // The header, Ann's block and Bob's block make three. Had the header been believed, Bob's memo
    // would lie 4 GB into the file.
    EXPECT_EQ(std::filesystem::file_size(scratch.path("NOTES.DBT")), 3u * 512);
    EXPECT_EQ(scratch.read("NOTES.DBT").substr(0, 4), "\3\0\0\0"s);
    EXPECT_EQ(read_table(scratch.path("NOTES.DBF")), (Rows{{"Ann", "a"}, {"Bob", "b"}}));
}

// Bob's number lies past the end: a pack would blank it, and the next memo takes it over.
TEST_F(KitMemo, AFileThatWasCutOffKeepsWhatIsLeftAndHasNothingPastItsEnd) {
    // Ann's 600 bytes take blocks 1 and 2, and Bob's memo takes block 3. Cut to two blocks, the
    // file keeps the header and Ann's first 512 bytes.
    write_notes({{"Ann", std::string(600, 'a')}, {"Bob", "b"}});
    resize("NOTES.DBT", 2 * 512);
    open_notes();
    EXPECT_EQ(get(1), std::string(512, 'a'));
    for (const block_number block : {-1, 0, 3, max_block, INT32_MAX}) {
        EXPECT_EQ(status_of(block), error_no_such_memo);
    }
    block_number block = 0;
    EXPECT_EQ(trput(memos, block, "c", no_soft_lines), status_ok);
    EXPECT_EQ(get(1), std::string(512, 'a'));
    EXPECT_EQ(get(block), "c");
}

TEST_F(KitMemo, ANewFileGivesOutNoBlockBelowItsFirst) {
    write_notes({{"Ann", "a"}, {"Bob", "b"}});
    // The new file starts at block 3, so the numbers 1 and 2 still held by Ann and Bob point below
    // it. They read as "?" until the pack blanks them.
    EXPECT_EQ(tcreate("NOTES.DBT", 3), status_ok);
    open_notes();
    EXPECT_EQ(status_of(2), error_no_such_memo);
    add_note("Cy", "c");
    EXPECT_EQ(read_notes(), (Rows{{"Ann", "?"}, {"Bob", "?"}, {"Cy", "c"}}));

    memo_pack_report report;
    EXPECT_EQ(tpack(table, memos, report), status_ok);
    EXPECT_EQ(report.blanked_fields, 2);
    EXPECT_EQ(read_notes(), (Rows{{"Ann", ""}, {"Bob", ""}, {"Cy", "c"}}));
}

TEST_F(KitMemo, DamageIsAnErrorAndNothingHuge) {
    scratch.write("NOTES.DBT", "");
    EXPECT_EQ(cleared(topen(memos, "NOTES.DBT", memo_mode)), error_memo_file_damaged);

    scratch.write("NOTES.DBT", std::string(max_memo_length + 2048, '\xFF'));
    open_notes();
    EXPECT_EQ(status_of(1), error_memo_too_long);
    block_number block = 7;
    EXPECT_EQ(trput(memos, block, "x", no_soft_lines), status_ok);
    // The old bytes fill the blocks up to the one before (max_memo_length + 2048) / 512. That
    // block takes the missing end marks, and the new memo the one after.
    EXPECT_EQ(block, (max_memo_length + 2048) / 512 + 1);  // behind the marks that end the last

    dexit();
    scratch.write("NOTES.DBT", "\x01" + std::string(511, '\0'));
    // The ull makes the product 64 bits wide, as 8 GB is more than 32 bits can hold.
    resize("NOTES.DBT", (max_block + 1) * 512ull);  // a hole of 8 GB
    open_notes();
    block = 7;
    EXPECT_EQ(cleared(trput(memos, block, "x", no_soft_lines)), error_memo_file_full);
    // A failed trput leaves the caller's block number alone.
    EXPECT_EQ(block, 7);
}

TEST_F(KitMemo, ADbase4FileIsReadButNeverChanged) {
    const std::string bare = "\x01" + std::string(511, '\0');
    const std::string sized = std::string(bare).replace(20, 2, "\0\x02"s);
    const std::string memo = "\xFF\xFF\x08\0\x0C\0\0\0four and what was there before"s;
    // Each case shows one sign of such a file: a block size in the header, the version byte \x8B
    // in the table, or a memo that begins with its own mark and length.
    const std::pair<std::string, std::string> cases[] = {
        {"\x83", sized}, {"\x8B", bare}, {"\x83", bare + memo}};
    for (const auto& [version, bytes] : cases) {
        dexit();
        patch("NOTES.DBF", 0, version);
        scratch.write("NOTES.DBT", bytes);
        open_notes();
        EXPECT_EQ(cleared(add_note("Ann", "a")), error_dbase4_memo);
        EXPECT_EQ(cleared(tpack(table, memos)), error_dbase4_memo);
        EXPECT_EQ(scratch.read("NOTES.DBT"), bytes);
    }
    // The length of 12 counts the 8 bytes in front of the text, which leaves the 4 of "four"; the
    // older bytes behind it are not read.
    EXPECT_EQ(get(1), "four");
    patch("NOTES.DBT", 512 + 4, "\xFF\xFF\xFF\xFF");
    EXPECT_EQ(status_of(1), error_memo_too_long);
}

}  // namespace
}  // namespace test
