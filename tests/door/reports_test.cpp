// What the report of a record looks like, for the sysop and for the caller.
#include "tests/door/files.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Reports : public testing::Test {
protected:
    void use_format(const std::string& format) {
        board.write("FORMAT", format);
        board.configure({{"report_format", "FORMAT"}});
    }

    // Reports are requested from the B screen with X and A, then fetched with T. If the door sends
    // no REPORT.1, at() throws and the test fails. The caller's text is copied to shown because
    // the Call ends with this function.
    std::string download_all() {
        Call call(board);
        Peer& caller = call.command("B").answer("]uit", "X").answer("for none?", "A");
        const Files files = download(caller.answer("Your command?", "T"));
        shown = caller.text();
        return files.at("REPORT.1");
    }

    Board board;
    std::string shown;
};

TEST_F(Reports, FormatFileIsCopiedWithItsPlaceholdersFilled) {
    board.serve({{"OWNER", 'C', 5}, {"WIDEST_ONE", 'D', 8}, {"RATE", 'C', 4}},
                {{"SMITH", "19950615", "5%s"}}, {{"CUSTOMER"}});
    // A placeholder takes up to three characters for the number and one more after it, which is
    // why the bars and the comma vanish. Names are padded to ten columns, so CUSTOMER gets two
    // blanks, and values to the width of their field. The name of a field that does not exist
    // prints as nothing and logs nothing. An @ that begins no placeholder stays, and a lone line
    // feed gains a carriage return.
    const std::pair<std::string, std::string> pieces[] = {
        {"Name: @NAMEOF#001|@#001|\r\n", "Name: CUSTOMER  SMITH\r\n"},
        {"@nameof#002 @#002\r\n", "WIDEST_ONE19950615\r\n"},
        {"@#003,@#3xy.", "5%s 5%s "},
        {"(@NAMEOF#004 @NAMEOF#x01 @NAMEOF# 01 )", "()"},
        {"a@b @@#001 @NAME 100%d", "a@b @SMITH@NAME 100%d"},
        {"bare\nfeed\rreturn\f", "bare\r\nfeed\rreturn\f"},
        {std::string(5000, '.'), std::string(5000, '.')},
        {"@#1", "SMITH"},
    };
    std::string format;
    std::string expected;
    for (const auto& [written, printed] : pieces) {
        format += written;
        expected += printed;
    }
    use_format(format);
    EXPECT_EQ(download_all(), expected);
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(Reports, MissingFieldIsLoggedOnceAndTheReportGoesOn) {
    board.serve({{"OWNER", 'C', 1}}, {{"A"}, {"B"}});
    // Both records ask for field 9, which a table of one field lacks, yet the log gets a single
    // entry.
    use_format("<@#009 @#001 >");
    EXPECT_EQ(download_all(), "<A><B>");
    EXPECT_THAT(logged_tasks(board), ElementsAre("Trying to Get Field Info during print_rec()"));
}

TEST_F(Reports, MemosAreWrappedAndABlankOneCostsNothing) {
    const auto letters = [](std::size_t count) { return std::string(count, 'm'); };
    // A line holds at most 79 columns. A blank at column 70 is where the first memo breaks, and it
    // is dropped; 100 letters without a blank are cut into 79 and 21. In the third memo the blank
    // is itself column 79, so it still fits and stays before the break. Byte 8D with its line feed
    // is a soft break and is taken out, which joins "softly".
    const std::pair<std::string, std::string> memos[] = {
        {letters(69) + " " + letters(30), letters(69) + "\r\n" + letters(30)},
        {letters(100), letters(79) + "\r\n" + letters(21)},
        {"a " + letters(76) + " next", "a " + letters(76) + " \r\nnext"},
        {"a " + letters(76), "a " + letters(76)},
        {"", ""},
        {"one\r\n\r\ntwo\nsoft\x8D\nly\r\n", "one\r\n\r\ntwo\r\nsoftly\r\n"},
    };
    Rows rows;
    std::string expected;
    for (const auto& [stored, printed] : memos) {
        rows.push_back({"A", stored});
        expected += printed + "|A";
    }
    board.serve({{"OWNER", 'C', 1}, {"NOTE", 'M'}}, rows);
    use_format("@#002 |@#001");
    EXPECT_EQ(download_all(), expected);
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(Reports, BuiltInLayoutGoesToTheOutFileAndTheJobReport) {
    board.configure({{"print_processing", "Y"}, {"attachments", "Y"}, {"report_out", "OUT"}});
    board.serve({{"OWNER"}, {"NOTE", 'M'}, {"QTY", 'C', 3}}, {{"ANN"}}, {{"Customer", "NAME"}});
    // The out file is added to, while the job's own report is replaced: "earlier" must survive and
    // "stale" must not.
    board.write("ATTACH/OUT", "earlier");
    board.write("ATTACH/1", "stale");
    Call call(board);
    Peer& caller = call.command("A").answer("files now", "N\r").answer("Type your text", "Hi\x1B");
    caller.answer("QTY", "7\r").answer(any_key, " ").answer("another record", "N\r");
    EXPECT_EQ(call.quit(), 0);

    // The table starts with one record without a memo, so the added one is record 2 but holds memo
    // 1.
    const std::string head =
        "\r\nData Report of Record #2 of 2 :\r\nCustomer: JOHN SMITH\r\nMEMO RECORD #1 :\r\n";
    const std::string tail = "Hi \r\nQTY     : 7  \r\n--- End of record ---";
    EXPECT_EQ(board.read("ATTACH/OUT"), "earlier" + head + tail);
    EXPECT_EQ(board.read("ATTACH/1"), head + "\r\n" + tail);
}

// Another program may leave a number in a memo field that no block has: the heading gives it as
// it is stored, and no reading of it comes round to another memo's text.
TEST_F(Reports, AMemoNumberBeyondEveryBlockIsReportedAsStoredWithoutText) {
    board.serve({{"OWNER"}, {"NOTE", 'M'}}, {{"ANN LEE", "first memo"}, {"ANN LEE"}});
    // The header takes 32 bytes, 32 more for each of two fields and an end mark, 97 in all. A
    // record is a deletion mark and two fields of ten, 21 bytes. The second memo number therefore
    // starts at 129.
    constexpr std::size_t second_memo_field = 97 + 21 + 1 + 10;
    // The number is 2 to the 32nd plus 1, so cut to 32 bits it would be 1, the first memo. Its ten
    // digits fill the field exactly.
    board.write("ORDERS.DBF",
                board.read("ORDERS.DBF").replace(second_memo_field, 10, "4294967297"));
    const std::string report = download_all();
    EXPECT_THAT(report, HasSubstr("\r\nMEMO RECORD #1 :\r\n\r\nfirst memo\r\n"));
    EXPECT_THAT(report, HasSubstr("\r\nMEMO RECORD #4294967297 :\r\n\r\n\r\n--- End of record"));
}

TEST_F(Reports, OutputThatCannotBeOpenedTakesNothingAndTheOtherGoesOn) {
    board.configure({{"print_processing", "Y"}, {"attachments", "Y"}});
    board.serve({{"OWNER"}, {"QTY", 'C', 1}}, {}, {{"", "NAME"}});
    use_format("[@#002 ]");
    std::filesystem::create_directories(board.path("ATTACH/REPORT"));
    Call call(board);
    Peer& caller = call.command("A").answer("files now", "N\r").answer("QTY", "1\r");
    // Waiting for the next record's first question ensures that the first report is finished
    // before the format file is removed.
    caller.answer(any_key, " ").answer("another record", "Y\r").expect("files now");

    // A format file that has gone since the start reports nothing.
    std::filesystem::remove(board.path("FORMAT"));
    caller.send("N\r").answer("QTY", "2\r").answer(any_key, " ").answer("another record", "N\r");
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(board.read("ATTACH/1"), "[1]");
    EXPECT_EQ(board.read("ATTACH/2"), "");
    const std::string out_failed = "Trying to OPEN/CREATE Print Processing OUT during print_rec()";
    EXPECT_THAT(logged_tasks(board),
                ElementsAre(out_failed, out_failed,
                            "Trying to Open Report Format file during print_rec()"));
}

TEST_F(Reports, OnlyTheCallersOwnRecordsAtViewLevelTwo) {
    board.configure({{"view_level", "2"}, {"print_processing", "Y"}});
    // Owners are compared whole and without regard to case: records 1 and 4 match, SMITHERS and
    // the blank owner do not.
    board.serve({{"OWNER", 'C', 15}, {"ID", 'C', 1}},
                {{"john smith", "1"}, {"JOHN SMITHERS", "2"}, {"", "3"}, {"JOHN SMITH", "4"}});
    use_format("@#002");
    EXPECT_EQ(download_all(), "14");
    // Records that are passed over are counted too; the figures 1 to 4 run together in the
    // caller's text.
    EXPECT_THAT(shown, HasSubstr("Records done: 1234"));

    Call call(board);
    call.command("A").answer("OWNER", "ANN\r").answer("ID", "5\r").expect(any_key);
    EXPECT_THAT(board.list("ATTACH"), IsEmpty());
}

TEST_F(Reports, LargeTableIsReportedWholeAndEachRecordIsCounted) {
    Rows rows;
    std::string expected;
    for (int number = 100'001; number <= 120'500; ++number) {
        rows.push_back({std::to_string(number)});
        expected += rows.back()[0] + "\r\n";
    }
    board.serve({{"OWNER", 'C', 6}}, rows);
    use_format("@#001\r\n");
    // A failing EXPECT_EQ would print both texts, each 164,000 bytes long.
    EXPECT_TRUE(download_all() == expected);
    // These are the last three counts, 20498, 20499 and 20500, run together.
    EXPECT_THAT(shown, HasSubstr("204982049920500"));
}

}  // namespace
}  // namespace test
