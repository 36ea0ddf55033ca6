// Searches in go mode and in table mode, and the levels that the second makes.
#include <algorithm>
#include <csignal>

#include "tests/door/browse.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Drives the door with a caller's keys and judges it by the screen, the error log and the files on
// the board. The fixture serves six records before each test. One string of keys answers a
// search's questions in turn: the text, the field (left empty for all), then G to step from hit to
// hit or T to gather the matches in a table such as NODE1.1. The steps of a test build on each
// other.
constexpr std::string_view used_up = "reached the end of the table";

class Search : public testing::Test {
protected:
    Search() {
        // APPLE is in OWNER of records 3 and 4 and in ITEM of 2, 3 and 5: five hits in go mode,
        // but four records in table mode. JOHN SMITH owns only 2 and 5, on which the tests with
        // view_level 2 rely.
        board.serve({{"OWNER", 'C', 12}, {"ITEM", 'C', 20}, {"DUE", 'D', 8}, {"NOTE", 'M'}},
                    {{"ANN LEE", "green pear", "19950101"},
                     {"JOHN SMITH", "red apple", "19951231", "Ring twice"},
                     {"BOB APPLEBY", "green apple", "19950301"},
                     {"APPLETON", "red cherry", "19950401"},
                     {"JOHN SMITH", "big red apple", "19950501"},
                     {"EVE", "plum", "19950601"}});
    }

    // So long that a scan is still going when a key arrives: the line holds up the spinner.
    void serve_long_table() { board.serve({{"ITEM", 'C', 3}}, Rows(300000, {"abc"})); }

    bool result_files_left() const {
        return std::ranges::any_of(board.list(),
                                   [](const auto& name) { return name.starts_with("NODE1."); });
    }

    Board board;
};

TEST_F(Search, GoModeVisitsEveryMatchingFieldInTurn) {
    Browse call(board);
    EXPECT_THAT(call.press("Sapple\r\rG").row(6), StartsWith("[2] ║ red apple"));
    EXPECT_THAT(call.header(), HasSubstr("<SEARCH>"));
    // Record 3 comes up twice, as two of its fields match. S alone goes on after the last hit
    // without asking anything.
    for (const char* hit :
         {"[3] ║ BOB APPLEBY", "[3] ║ green apple", "[4] ║ APPLETON", "[5] ║ big red apple"}) {
        ASSERT_THAT(call.press("S").row(6), StartsWith(hit));
    }
    call.caller().send("S").expect(used_up);
    EXPECT_THAT(call.press(" ").header(), Not(HasSubstr("<SEARCH>")));

    call.caller().send("Sapple\r5\r").expect("There is no such field.");
    EXPECT_THAT(call.press("1\rg").row(6), StartsWith("[3] ║ BOB APPLEBY"));
    EXPECT_THAT(call.press("S").row(6), StartsWith("[4] ║ APPLETON"));
    EXPECT_THAT(call.press("Q").header(), Not(HasSubstr("<SEARCH>")));

    // The date is stored as 19951231, so what is typed has to be rearranged before it can match.
    // Field 0 is accepted, and the hit is in field 3.
    EXPECT_THAT(call.press("S12/31/95\r0\rG").row(6), StartsWith("[2] ║ 19951231"));
    EXPECT_EQ(call.press("Q").leave(), 0);
}

// Each frame is a half block and a step back onto it.
std::string spinner_frames(std::string_view received) {
    std::string frames;
    for (std::size_t at = received.find("\x1B[1D"); at != received.npos;
         at = received.find("\x1B[1D", at + 1)) {
        // A step back at the very start has nothing before it; the blank used instead matches no
        // frame.
        const char before = at > 0 ? received[at - 1] : ' ';
        if (std::string_view("\xDF\xDD\xDC\xDE").find(before) != std::string_view::npos) {
            frames += before;
        }
    }
    return frames;
}

TEST_F(Search, TheSpinnerTurnsForEachRecordLookedAt) {
    board.configure({{"view_level", "2"}});
    Browse call(board);
    EXPECT_THAT(call.press("Sa\r\rG").row(6), StartsWith("[2] ║ red apple"));
    EXPECT_THAT(call.press("S").row(6), StartsWith("[5] ║ big red apple"));
    call.caller().send("S").expect(used_up);
    call.press(" ");
    // Records 2 and 5, each again from the field after its hit, and round to the first frame; the
    // other callers' records are passed over.
    EXPECT_EQ(spinner_frames(call.caller().received()), "\xDF\xDD\xDC\xDE");
    // The received text is kept from the start of the call, so the four earlier frames are counted
    // again before the new one.
    call.press("Sa\r\rG");
    EXPECT_EQ(spinner_frames(call.caller().received()), "\xDF\xDD\xDC\xDE\xDF");
}

TEST_F(Search, LevelsStackUpAndCloseWithoutATrace) {
    Browse call(board);
    call.press("Sapple\r\rT");
    EXPECT_EQ(call.header(), "Viewing matches in NODE1.1  [Enter] one record  [R]ev");
    EXPECT_THAT(call.row(10), HasSubstr("  <Searched ORDERS.DBF for APPLE>"));
    EXPECT_THAT(call.row(9), StartsWith("[4] ║ JOHN SMITH   │ big red apple"));
    // This searches the first result table: three of its four records have RED in field 2, hence
    // the 3 in NODE1.2's header below.
    EXPECT_THAT(call.press("Sred\r2\rT").screen(), HasSubstr("<Searched NODE1.1 for RED>"));

    call.press("S1231\r3\rT");  // a single hit opens on its own, with the served table's memo
    EXPECT_THAT(call.header(), StartsWith("Record 1 of 1 in NODE1.3"));
    EXPECT_THAT(call.screen(), HasSubstr("Ring twice"));
    EXPECT_THAT(call.press("F").header(), HasSubstr("NODE1.3"));
    EXPECT_EQ(call.press("R").header(), "Record 1 of 3 in NODE1.2  [Enter] list  [R]ev  [F]wd");

    // Copies can be changed, but records are entered in the served table alone.
    EXPECT_THAT(call.press("D").press("A").press("E").header(), HasSubstr("<DEL>"));
    EXPECT_THAT(call.press("R").press("R").press("R").press("J6\r").header(),
                StartsWith("Record 6 of 6 in ORDERS.DBF  [Enter] list  [F]wd"));
    EXPECT_THAT(call.press("F").header(), StartsWith("Record 1 of 4 in NODE1.1"));
    // Made from level 1, the new table still gets number 4, so going back has freed neither 2 nor
    // 3.
    EXPECT_THAT(call.press("Scherry\r\rT").header(), HasSubstr("NODE1.4"));

    EXPECT_EQ(call.press("R").press("Q").header(), "Record 1 of 6 in ORDERS.DBF  [Enter] list");
    EXPECT_FALSE(result_files_left());
    EXPECT_EQ(call.leave(), 0);
    EXPECT_EQ(board.records().size(), 6u);
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(Search, EachNodeHasResultTablesOfItsOwn) {
    board.configure({}, 4);
    Browse call(board, 4);
    EXPECT_THAT(call.press("Sapple\r\rT").press("Sred\r\rT").header(), HasSubstr("NODE4.2"));
    EXPECT_TRUE(std::filesystem::exists(board.path("NODE4.1")));
    EXPECT_THAT(call.press("Q").header(), HasSubstr("ORDERS.DBF"));
    EXPECT_THAT(board.list(), testing::Each(Not(StartsWith("NODE4."))));
}

TEST_F(Search, TenLevelsAreTheMost) {
    Browse call(board);
    // RED matches every record of a result table again, so no level fails for want of a match.
    for (int level = 1; level <= 10; ++level) call.press("Sred\r\rT");
    call.caller().send("S").expect("Ten searches are open").expect(any_key);
    EXPECT_THAT(call.press(" ").header(), HasSubstr("NODE1.10"));
    EXPECT_THAT(call.press("Q").header(), HasSubstr("ORDERS.DBF"));
    EXPECT_FALSE(result_files_left());
}

TEST_F(Search, NothingFoundLeavesNoFileAndNoMode) {
    Browse call(board);
    call.caller().send("Smango\r\rT").expect("No record matches.").expect(any_key);
    EXPECT_FALSE(result_files_left());
    // S asks nothing while go mode is on, so if the failed search had left it on, the letters of
    // cherry would be taken for commands.
    EXPECT_THAT(call.press(" ").press("Scherry\r\rG").row(6), StartsWith("[4] ║ red cherry"));
}

TEST_F(Search, AResultTableThatCannotBeMadeIsLogged) {
    std::filesystem::create_directory(board.path("NODE1.1"));
    Browse call(board);
    EXPECT_THAT(call.press("Sapple\r\rT").header(), HasSubstr("ORDERS.DBF"));
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("No record matches.")));
    EXPECT_THAT(board.error_log(), HasSubstr("Creating Search Table"));
}

TEST_F(Search, AResultTableThatCannotBeFilledIsLoggedAndNotShownInPart) {
    serve_long_table();
    Launch launch = board.door();
    // The shell limits the size of files and then becomes the door; the last sh only fills $0,
    // which leaves the door's command whole in "$@". The test wrote the long table outside this
    // limit, but the copy soon passes it.
    launch.command.insert(launch.command.begin(), {"sh", "-c", "ulimit -f 4; exec \"$@\"", "sh"});
    Call call(launch);
    call.command("B").answer("]uit", "Sabc\r\rT").expect("Found so far: ").expect("]uit");
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("NODE1.1")));
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("No record matches.")));
    EXPECT_THAT(board.error_log(), HasSubstr("Putting Record to Search Table"));
    EXPECT_FALSE(result_files_left());
}

TEST_F(Search, ABlankPausesTheGathering) {
    Browse call(board);
    const std::string stop = "Stop the search here?";
    // Each blank is sent ahead and waits for the scan to notice it. The counts show when: the
    // first pause comes with 1 found, the second with 2.
    call.caller().send("Sapple\r\rT ").answer(stop, "n ").answer(stop, "y");
    call.caller().expect("Browse the 2 found so far?");
    EXPECT_THAT(call.press("y").row(7), StartsWith("[2] ║ BOB APPLEBY"));
    EXPECT_THAT(call.row(8), HasSubstr("<Searched"));

    call.caller().send("Sapple\r\rT ").answer(stop, "Y").expect("Browse the 1 found");
    // This search began in the first one's table, yet N leads back to the served table and both
    // result files are gone.
    EXPECT_THAT(call.press("N").header(), HasSubstr("ORDERS.DBF"));
    EXPECT_FALSE(result_files_left());
}

TEST_F(Search, GivingAwayTheLastOwnMatchClosesTheLevels) {
    board.configure({{"view_level", "2"}});
    Browse call(board);
    EXPECT_THAT(call.press("Sbig\r\rT").header(), StartsWith("Record 1 of 1 in NODE1.1"));
    // Field 1 is OWNER, so X takes the table's only record from the caller. Record 2 is the
    // caller's first in the served table.
    call.caller().send("1\rX\r").expect("no more records of yours").expect(any_key);
    EXPECT_THAT(call.press(" ").header(), StartsWith("Record 2 of 6 in ORDERS.DBF"));
    EXPECT_FALSE(result_files_left());
}

TEST_F(Search, ASearchUnderWayEndsInATableThatLacksItsField) {
    board.configure({{"view_level", "2"}});
    Browse call(board);
    EXPECT_THAT(call.press("S1995\r3\rG").header(), HasSubstr("<SEARCH>"));
    call.caller().send("J6\r").expect("no more records of yours").answer(any_key, " ");

    board.serve({{"OWNER"}}, {{"JOHN SMITH"}});
    call.command("B");
    // The search was limited to field 3, and this table has one field. The exact header leaves no
    // room for <SEARCH>.
    EXPECT_EQ(call.next_screen().header(), "Record 1 of 1 in ORDERS.DBF  [Enter] list");
}

TEST_F(Search, TheEndOfTheCallEndsAScan) {
    serve_long_table();
    Browse call(board);
    call.caller().send("Sabc\r\rT").expect("Found so far: ");
    call.signal(SIGTERM);
    EXPECT_EQ(call.finish(), 0);
    // Every record matches, so a finished scan would have copied all 300000. file_size throws when
    // there is no file, so the part-filled table must still exist.
    EXPECT_LT(std::filesystem::file_size(board.path("NODE1.1")),
              std::filesystem::file_size(board.path("ORDERS.DBF")));
}

}  // namespace
}  // namespace test
