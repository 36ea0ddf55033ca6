// The add command: job numbers, and when it offers another record.
#include <deque>
#include <set>

#include "tests/door/files.h"

namespace test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

class AddCommand : public testing::Test {
protected:
    // The owner and the job number are filled in by the door, so ITEM is the only field that a
    // caller is asked for.
    AddCommand() { board.serve({{"OWNER"}, {"JOB"}, {"ITEM"}}, {}, {{"", "NAME"}, {"", "JOB"}}); }

    // A whole call that adds one record and declines another, so that the number must come from
    // the file each time.
    void add_one() {
        Call call(board);
        call.command("A").answer("ITEM", "x\r").answer(any_key, " ").answer("another", "N\r");
        EXPECT_EQ(call.quit(), 0);
    }

    Board board;
};

TEST_F(AddCommand, JobNumberGoesOnFromTheFile) {
    // The JOB field is widened to 32 characters so that the longest numbers fit into the record.
    board.serve({{"OWNER"}, {"JOB", 'C', 32}, {"ITEM"}}, {}, {{"", "NAME"}, {"", "JOB"}});
    // The file has 33 bytes, for 32 digits and the NUL that ends them; what the number does not
    // use is blank.
    const auto padded = [](std::string text) { return text.append(33 - text.size(), ' '); };
    add_one();
    EXPECT_EQ(board.read("JOBNUM"), padded("1\0"s));

    // The record has room for 32 digits, and counting goes on past every integer's end.
    const std::string nines(31, '9');
    // Digits after leading blanks count, and text without any counts as 0. The new number and its
    // NUL go over the start of the old text and the rest stays: "0041" becomes "42", the NUL and
    // the last "1".
    const std::pair<std::string, std::string> cases[] = {
        {"41\0"s, "42\0"s},
        {"  99 and a note", "100\0 and a note"s},
        {"none", "1\0ne"s},
        {"0041", "42\0"s + "1"},
        {"2147483647", "2147483648\0"s},
        {"20261230001\0"s, "20261230002\0"s},
        {"18446744073709551615", "18446744073709551616\0"s},
        {nines, "1" + std::string(31, '0') + "\0"s},
    };
    for (const auto& [before, after] : cases) {
        board.write("JOBNUM", before);
        add_one();
        EXPECT_EQ(board.read("JOBNUM"), padded(after));
        // `c_str` stops at the NUL, so the record is compared with the number alone.
        EXPECT_EQ(board.records().back()[1], after.c_str());
    }
}

// Starting again would put a new job's files into an old job's archive.
TEST_F(AddCommand, JobNumberThatCannotGrowIsReportedAndNeverStartsAgain) {
    // All 32 digits are used, and the next number would need a 33rd.
    const std::string full = std::string(32, '9') + '\0';
    board.write("JOBNUM", full);
    Call call(board);
    call.command("A");
    EXPECT_EQ(call.finish(), 1);
    EXPECT_THAT(board.error_log(), HasSubstr("Counting past the largest job number"));
    EXPECT_EQ(board.read("JOBNUM"), full);
    EXPECT_TRUE(board.records().empty());
}

TEST_F(AddCommand, UnusableJobFileFallsBackWithoutResettingTheDefaultOne) {
    // The directory does not exist, so the door turns to JOBNUM. It must go on from the 41 there
    // and not begin at 1.
    board.configure({{"jobnum_file", "NO\\SUCH"}});
    board.write("JOBNUM", "41");
    add_one();
    EXPECT_EQ(board.records().back()[1], "42");

    std::filesystem::remove(board.path("JOBNUM"));
    // A directory of that name keeps the fallback from being opened or created as a file.
    std::filesystem::create_directory(board.path("JOBNUM"));
    Call call(board);
    call.command("A");
    EXPECT_EQ(call.finish(), 1);
    EXPECT_THAT(call.errors(), HasSubstr("Unable to create JOBNUM file"));
}

TEST_F(AddCommand, NodesNeverShareAJobNumberNorMixTheirReports) {
    constexpr int nodes = 4;
    constexpr int each = 25;
    // A report prints the job number twice, filled up to ten characters. If two nodes mixed their
    // output, some pair would be broken.
    board.write("FORMAT", "<@#002 |@#002 >\r\n");
    board.configure({{"print_processing", "Y"}, {"report_format", "FORMAT"}}, nodes);
    std::string typed;
    for (int record = 1; record <= each; ++record) typed += record < each ? "x\r Y\r" : "x\r N\r";

    // A deque builds each call in place and does not move it when more are added.
    std::deque<Call> calls;
    for (int node = 1; node <= nodes; ++node) {
        calls.emplace_back(board.door(Line::socket, Console::none, node));
    }
    // Everybody has to be at the menu before anybody is sent the keys, so that the nodes really
    // add at the same time.
    for (Call& call : calls) call.caller().expect("Your command?");
    for (Call& call : calls) call.caller().send("A\r" + typed + "Q\r");
    for (Call& call : calls) EXPECT_EQ(call.finish(), 0);

    std::set<std::string> jobs;
    const std::string reports = board.read("ATTACH/REPORT");
    for (Row& record : board.records()) {
        jobs.insert(record[1]);
        record[1].resize(10, ' ');
        EXPECT_THAT(reports, HasSubstr("<" + record[1] + "|" + record[1] + ">\r\n"));
    }
    // A set keeps equal numbers once, so 100 entries mean that the 4 times 25 records all differ.
    EXPECT_EQ(jobs.size(), nodes * each);
}

TEST_F(AddCommand, AnotherRecordIsOfferedOnlyAfterAnAppendAtLevelOne) {
    Call call(board);
    Peer& caller = call.command("A").expect("ITEM");
    EXPECT_EQ(caller.screen().row(2), "Adding a record to Orders       Job number 1");
    EXPECT_EQ(caller.screen().row(3), std::string(79, '-'));
    caller.send("first\r").answer(any_key, " ").answer("another", "y\r");
    // The entry is given up, so nothing is appended and the door goes back to the menu without
    // offering another. Its job number, 2, is used up.
    caller.answer("ITEM", "QUIT\r").answer(any_key, " ");
    // Entering the record again replaces it under job number 3. The prompt that follows is the
    // browser's, as this was no append.
    call.command("B").answer("]uit", "E").answer("again? (Y/N)", "Y");
    caller.answer("ITEM", "second\r").answer(any_key, " ").answer("]uit", "Q").answer(any_key, " ");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "3", "second"}}));

    board.configure({{"add_level", "2"}});
    board.log_on({.name = "ANN LEE"});
    Call once(board);
    once.command("A").answer("ITEM", "only\r").answer(any_key, " ");
    EXPECT_EQ(once.quit(), 0);
    EXPECT_THAT(once.caller().text(), Not(HasSubstr("another")));
    EXPECT_EQ(board.records().size(), 2);
}

}  // namespace
}  // namespace test
