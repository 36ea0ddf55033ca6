// The browser's two views, and moving about in them.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/door/browse.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Checks, row by row, what a caller sees in the list of records and in the view of a single one.
// Helpers serve a table of the size a test needs, and the call is opened after that. The tests of
// movement are walks in which each step starts where the last one left the view. The later tests
// put odd memos, a lock or a missing table in the way and check what is shown and logged.
std::string rule(int length) {
    std::string line;
    while (length-- > 0) line += "─";
    return line;
}

class Browser : public testing::Test {
protected:
    void serve_orders(int count) {
        Rows rows;
        for (int number = 1; number <= count; ++number) {
            // The % signs would come out changed if the text were ever used as a printf format,
            // and the length forces the list to cut it.
            rows.push_back({"ANN LEE", "Item " + std::to_string(number), "19930517", "12.50",
                            "100% sure %s and a long remark"});
        }
        board.serve({{"OWNER", 'C', 12},
                     {"ITEM", 'C', 12},
                     {"DUE", 'D', 8},
                     {"PRICE", 'N', 7, 2},
                     {"REMARK", 'C', 40}},
                    rows, {{"Who"}});
    }

    void serve_wide_record(int field_count) {
        std::vector<Field> fields;
        for (int number = 1; number <= field_count; ++number) {
            // A width of 59 fits on one line of the record view and 60 does not. The width alone
            // decides, as only the first field is given a value.
            fields.push_back({"F" + std::to_string(number), 'C', number == 20 ? 60 : 59});
        }
        board.serve(fields, {{"ANN LEE"}});
    }

    Board board;
};

TEST_F(Browser, TableViewShowsTheColumnsThatFit) {
    serve_orders(30);
    Browse call(board);
    EXPECT_EQ(call.header(), "Viewing records in ORDERS.DBF  [Enter] one record");
    // Of 79 characters, the record number with its bar takes 7, Who and ITEM 15 each, DUE 11 and
    // PRICE 10, separators included. That leaves 21 of REMARK's 40, and the + marks the cut.
    EXPECT_EQ(call.row(4),
              "Rec# ║ Who          │ ITEM         │ DUE      │ PRICE   │ REMARK              +");
    EXPECT_EQ(call.row(5), rule(79));
    EXPECT_EQ(call.row(6),
              "[ 1] ║ ANN LEE      │ Item 1       │ 19930517 │ 12.50   │ 100% sure %s and a lo");
    EXPECT_THAT(call.row(19), StartsWith("[14] "));
    EXPECT_EQ(call.row(20), "[N]ext");
    EXPECT_EQ(call.row(22),
              "Edit [#], [G]o, [+], [-], [N]ext, [P]rev, [D]el, [U]ndel, [X]fer, [A]dd, [H]elp");
    EXPECT_EQ(call.row(23), "[S]earch, [J]ump, [E]dit, [L]ines, [B]rowse, [Q]uit :");
    EXPECT_EQ(call.caller().screen().look({6, 8}).foreground, Ink::green);
    EXPECT_EQ(call.caller().screen().look({7, 8}).foreground, Ink::cyan);

    EXPECT_EQ(call.press("n").row(5), "[P]rev" + rule(73));
    EXPECT_THAT(call.press("D").row(6), StartsWith("[14] * ANN LEE"));
    EXPECT_THAT(call.press("U").row(6), StartsWith("[14] ║ ANN LEE"));
    EXPECT_EQ(call.leave(), 0);
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(Browser, TableViewMovesByRecordsAndColumns) {
    serve_orders(30);
    Browse call(board);
    // Fourteen records fit on a page and a page step moves 13, so one stays in sight: 1, 14, 27.
    // The next step would reach 40 and stops at the last record, 30. End shows a full page, 17 to
    // 30. With one row to a page the step is 1, since one less than the page would be none. The
    // blanks after J31, G6 and L9 dismiss a refusal that leaves the view as it was.
    const std::vector<std::pair<std::string, std::string>> steps_and_first_rows = {
        {"N", "[14] ║ ANN"},
        {key::page_down, "[27]"},
        {"N", "[30]"},
        {key::down, "[30]"},
        {key::up, "[29]"},
        {"P", "[16]"},
        {key::page_up, "[ 3]"},
        {"P", "[ 1]"},
        {key::end, "[17]"},
        {key::home, "[ 1]"},
        {"J31\r ", "[ 1]"},
        {"J9\r", "[ 9]"},
        {"+", "[ 9] ║ Item 9"},
        {key::ctrl_left, "[ 9] ║ ANN"},
        {key::ctrl_right, "[ 9] ║ 100%"},
        {"=", "[ 9] ║ ANN"},
        {key::left, "[ 9] ║ 100%"},
        {"G3\r", "[ 9] ║ 19930517"},
        {"G6\r ", "[ 9] ║ 19930517"},
        {"L9\r ", "[ 9]"},
        {"N", "[22]"},
        {"L10\r", "[22]"},  // one row to a page
        {"N", "[23]"},
        {"P", "[22]"},
    };
    // A wrong step would spoil all that follow, so the first one ends the test. Columns go round
    // in both directions: = on the last comes to the first, Left on the first to the last.
    for (const auto& [keys, first_row] : steps_and_first_rows) {
        ASSERT_THAT(call.press(keys).row(6), StartsWith(first_row)) << keys;
    }
    EXPECT_EQ(call.row(7), "[N]ext");
}

// Digits are taken as they are typed, and a number beyond the last then means the last.
TEST_F(Browser, ATypedNumberAboveTheCountMeansTheLast) {
    struct Case {
        int count;
        std::string typed;
        int opened;
    };
    // 35 could be the start of 350, but it is within the count and is taken as typed.
    for (const Case& each :
         {Case{8, "12", 8}, Case{300, "350", 300}, Case{300, "35", 35}, Case{300, "99999", 300}}) {
        serve_orders(each.count);
        Browse call(board);
        const std::string of = " of " + std::to_string(each.count) + " in";
        EXPECT_THAT(call.press(each.typed + "\r").header(),
                    StartsWith("Record " + std::to_string(each.opened) + of))
            << each.typed;
        // The same for a field of the record, of which there are five.
        call.caller().send("12\r").answer("Field 5  Type: character", "\r");
        call.next_screen();
    }
}

TEST_F(Browser, RecordViewShowsEachFieldOnALine) {
    serve_orders(40000);
    Browse call(board);
    call.press("39999\r");
    EXPECT_EQ(call.header(), "Record 39999 of 40000 in ORDERS.DBF  [Enter] list");
    EXPECT_EQ(call.row(4), "[  1]    Who : ANN LEE");
    EXPECT_EQ(call.row(6), "[  3]    DUE : 05/17/93");
    EXPECT_EQ(call.row(8), "[  5] REMARK : 100% sure %s and a long remark");

    call.press("I");
    EXPECT_EQ(call.row(5), "[  2] [C, 12]      ITEM : Item 39999");
    EXPECT_EQ(call.row(7), "[  4] [N,  7, 2]  PRICE : 12.50");

    EXPECT_THAT(call.press("N").press("N").press("D").header(),
                StartsWith("Record 40000 of 40000 in ORDERS.DBF <DEL>"));
    EXPECT_THAT(call.press("\r").header(), StartsWith("Viewing"));
    // Record numbers of five digits leave the columns 69 characters.
    EXPECT_EQ(call.row(4),
              "Rec#    ║ Who          │ ITEM         │ DUE      │ PRICE   │ REMARK           +");
    // The record number now takes 10 characters instead of 7, so REMARK keeps 18 of the 21 it had
    // with 30 records.
    EXPECT_EQ(call.row(6),
              "[40000] * ANN LEE      │ Item 40000   │ 19930517 │ 12.50   │ 100% sure %s and a");
}

TEST_F(Browser, RecordViewPagesThroughTheFields) {
    serve_wide_record(40);
    Browse call(board);  // a single record opens in this view
    EXPECT_THAT(call.row(19), StartsWith("[ 16]"));
    EXPECT_EQ(call.row(20), "+ more fields");

    // A page counts 16 lines: fields 1 to 16, then 17 to 31, where field 20 takes two. On the page
    // that reaches field 40, + starts over at 1, whereas - on field 1 stays there.
    const std::vector<std::pair<std::string, int>> steps_and_first_fields = {
        {"-", 1},
        {"+", 17},
        {"+", 32},  // field 20 counts two lines
        {"-", 17},
        {key::up, 16},
        {key::page_up, 1},
        {key::down, 2},
        {"G35\r", 35},
        {"+", 1},
        {key::page_down, 17},
        {"+", 32},
        {"+", 1},
        {"-", 1},
    };
    for (const auto& [keys, field] : steps_and_first_fields) {
        call.press(keys);
        ASSERT_EQ(call.row(4) == "- earlier fields", field != 1) << keys;
        // The colon keeps F1 from matching F17.
        ASSERT_THAT(call.row(field == 1 ? 4 : 5), HasSubstr("F" + std::to_string(field) + " :"));
    }
}

TEST_F(Browser, MemosArePreviewedAndNeverTrapTheCaller) {
    const std::string long_line = std::string(70, 'a') + " carried-over word";
    board.serve(
        {{"OWNER"}, {"NOTE", 'M'}, {"MORE", 'M'}, {"NONE", 'M'}, {"DUE", 'D', 8}},
        {{"ANN LEE", long_line + "\r\nthird\r\n", "1\r\n2\a\r\n3\x1B[2J\r\n4\r\n5\r\nsixth"}});
    const std::string table = board.read("ORDERS.DBF");
    Browse call(board);
    EXPECT_EQ(call.row(5), "[  2]  NOTE : Memo block 1");
    EXPECT_EQ(call.row(7), std::string(70, 'a'));
    EXPECT_EQ(call.row(8), "carried-over word");
    EXPECT_EQ(call.row(10), "---- End of memo ----");
    // The preview stops after five lines, so the next field follows at once and "sixth" is left
    // out.
    EXPECT_EQ(call.row(17), "5");
    // Control bytes that another program stored act on no caller's terminal.
    EXPECT_EQ(call.row(15), "3 [2J");
    EXPECT_EQ(call.caller().received().find('\a'), std::string::npos);
    EXPECT_EQ(call.row(18), "[  4]  NONE :");
    EXPECT_EQ(call.row(19), "+ more fields");

    call.press("+");
    EXPECT_EQ(call.row(5), "[  4]  NONE : Memo block 0 (no memo text can be shown)");
    EXPECT_EQ(call.row(6), "[  5]   DUE : ERROR - Invalid date");

    // With ten lines the memo does not fit on one page: one + has to go on inside it, and the next
    // has to get past it to field 3.
    EXPECT_THAT(call.press("+").press("L10\r").screen(), Not(HasSubstr("third")));
    EXPECT_THAT(call.press("+").screen(), HasSubstr("third"));
    EXPECT_THAT(call.press("+").row(5), HasSubstr("MORE : Memo block 2"));
    EXPECT_EQ(call.leave(), 0);
    EXPECT_EQ(board.read("ORDERS.DBF"), table);
    EXPECT_EQ(board.error_log(), "");
}

// Another program may leave a number in a memo field that no block has. It is shown as it is
// stored, and no reading of it comes round to another memo, such as the first.
TEST_F(Browser, AMemoNumberBeyondEveryBlockIsShownAsStoredAndNamesNoMemo) {
    board.serve({{"OWNER"}, {"NOTE", 'M'}}, {{"ANN LEE", "first memo"}, {"ANN LEE"}});
    // A header of 97 bytes (32, 32 for each of two fields, an end mark), the 21 of record 1, then
    // record 2's deletion flag and its OWNER.
    constexpr std::size_t second_memo_field = 97 + 21 + 1 + 10;
    // Each number goes wrong in its own way in 32 bits. 4294967297 is 2^32 + 1 and would become 1.
    // 16777217 times 512 bytes a block is 2^33 + 512, which would become 512, where block 1
    // starts. 2147483648 is one more than a signed number holds. All fill the ten characters of
    // the field, so no other byte moves.
    for (const std::string number : {"4294967297", "  16777217", "2147483648"}) {
        board.write("ORDERS.DBF",
                    board.read("ORDERS.DBF").replace(second_memo_field, number.size(), number));
        const std::string table = board.read("ORDERS.DBF");
        Browse call(board);
        call.press("2\r");
        EXPECT_EQ(call.row(5), "[  2]  NOTE : Memo block " +
                                   number.substr(number.find_first_not_of(' ')) +
                                   " (no memo text can be shown)");
        EXPECT_EQ(call.leave(), 0);
        EXPECT_THAT(call.caller().text(), Not(HasSubstr("first memo"))) << number;
        EXPECT_EQ(board.read("ORDERS.DBF"), table);
    }
}

TEST_F(Browser, AnUnreadableRecordShowsNothingOfTheOneBefore) {
    board.serve({{"OWNER"}, {"ITEM"}}, {{"ANN", "pear"}, {"BOB", "plum"}});
    Browse call(board);
    call.press("1\r");

    // Another program keeps the table to itself until the door has given up reading the record.
    const int holder = open(board.path("ORDERS.DBF").c_str(), O_RDWR | O_CLOEXEC);
    // F_OFD_SETLK requires l_pid to be 0, which the braces see to; the other zeros put the lock on
    // the file's first byte.
    struct flock turn {};
    turn.l_type = F_WRLCK;
    turn.l_len = 1;
    ASSERT_EQ(fcntl(holder, F_OFD_SETLK, &turn), 0);
    call.caller().send("N");
    // Were the lock released before the log shows the failure, another attempt could still read
    // the record and plum would appear.
    while (board.error_log().find("Getting Record during browse_dbf()") == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    close(holder);

    call.next_screen();
    EXPECT_EQ(call.header(), "Record 2 of 2 in ORDERS.DBF  [Enter] list");
    EXPECT_EQ(call.row(4), "[  1] OWNER :");
    EXPECT_EQ(call.row(5), "[  2]  ITEM :");
}

TEST_F(Browser, HelpIsPagedAndAHangUpEndsTheDoorWell) {
    serve_orders(2);
    std::string help;
    for (int line = 1; line <= 30; ++line) help += "Help line " + std::to_string(line) + "\r\n";
    board.write("HELP.BBS", help);
    Browse call(board);
    call.caller().send("?").answer("More:", "\r").expect("Help line 30").answer(any_key, " ");
    call.next_screen().caller().hang_up();
    EXPECT_EQ(call.finish(), 0);
}

TEST_F(Browser, AnEmptyTableStartsWithItsFirstRecord) {
    board.serve({{"OWNER"}});
    // A plain Call, as the entry of a first record comes up here before either view.
    Call call(board);
    call.command("B").expect("no records yet").expect("Adding record 1.");
    call.caller().answer("OWNER", "ANN\r").answer(any_key, " ").answer("another", "N\r");
    call.caller().expect("[1] ").expect("ANN");
    EXPECT_EQ(board.records(), Rows{{"ANN"}});
}

TEST_F(Browser, ATableThatIsEmptyOrGoneIsLoggedAndLeft) {
    board.serve({{"OWNER"}});
    board.configure({{"add_level", "0"}});
    Call call(board);
    call.command("B").expect(any_key);
    EXPECT_THAT(board.error_log(), HasSubstr("There must be some records in .DBF"));

    std::filesystem::remove(board.path("ORDERS.DBF"));
    // Without the old log, the checks below see only what the second visit writes.
    std::filesystem::remove(board.path("ERROR.LOG"));
    call.caller().send(" ");
    call.command("B").answer(any_key, " ");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_THAT(board.error_log(), HasSubstr("Trying to OPEN .DBF during browse_dbf()"));
    EXPECT_THAT(board.error_log(), Not(HasSubstr("Getting")));
}

}  // namespace
}  // namespace test
