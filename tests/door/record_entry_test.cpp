/*
 * Plays a caller at the door's prompts while records are entered or edited, then checks what
 * reached the tables, the error log and the attachment folder. A test serves ORDERS.DBF through a
 * Board, with its fields, its first rows and a list of links that pair with the fields in order,
 * and then steers a Call with expect, answer and send. Where saved answers matter, it also writes
 * ORDERSS.DBF, which holds the DEFAULT SETTINGS and the caller's own profile. The prompts are
 * matched in sequence, so an answer chain also pins the order of the questions. Stored values are
 * read as raw field text by records() and as typed values by as_read_elsewhere(), which shows a
 * blank number, date or logical as None.
 */
#include <fstream>

#include "tests/door/browse.h"
#include "tests/door/entry_support.h"
#include "tests/door/files.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

// Fills its field with the caller's name, JOHN SMITH unless a test logs on someone else, and shows
// it without asking. Tests put it wherever a record needs an owner.
const Link by_caller = {.label = "Caller", .keyword = "NAME"};

// One record passes through a required field, a number, a date, a skipped field and a field
// without a link. Each bad answer must bring the same question back instead of moving on or ending
// the record.
TEST(RecordEntry, AsksEachKindOfFieldUntilItsAnswerIsGood) {
    Board board;
    // Six fields meet five links: NOTE has none, so it is still asked, under its field name.
    board.serve({{"OWNER"}, {"ITEM"}, {"PRICE", 'N', 8, 2}, {"DUE", 'D', 8}, {"SECRET"}, {"NOTE"}},
                {{"MARY JONES", "Bolt", "1.00", "19900101", "hers", "x"}},
                {by_caller,
                 {"What you need", "FORCE"},
                 {"Price"},
                 {"Due"},
                 {.label = "Hidden", .keyword = "SKIP"}});
    board.configure({{"add_level", "2"}});  // whose check leaves Mary's record in the buffer
    Call call(board);
    // Two blanks count as no answer to a FORCE question. The percent signs in the next answer must
    // reach the table as plain text, not be taken as a format. The date is refused when it is
    // empty, when it names a day that February lacks, and when it is QUIT, which does not abandon
    // the record here.
    call.command("A")
        .expect("Caller        : JOHN SMITH")
        .answer("What you need : [", "  \r")
        .expect("This answer is required.")
        .answer("What you need : [", "100% %s\r")
        .answer("Price", "12.50\r")
        .answer("Due", "\r")
        .answer("not a valid date", "02/30/93\r")
        .answer("not a valid date", "QUIT\r")
        .answer("not a valid date", "05/17/93\r")
        .answer("NOTE          : [", "last\r")
        .answer(any_key, "\r");

    EXPECT_EQ(call.quit(), 0);
    ASSERT_EQ(board.records().size(), 2U);
    // SECRET must be blank: its SKIP link asks nothing, and the "hers" of Mary's record, still in
    // the buffer, must not leak into the new one.
    EXPECT_THAT(board.records()[1],
                ElementsAre("JOHN SMITH", "100% %s", "12.50", "19930517", "", "last"));
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("Hidden")));
    EXPECT_EQ(board.error_log(), "");
}

// Each field is named after the keyword that fills it, so the expected row below reads in the
// order of the keyword list. Only the end of the record needs the caller's keys.
TEST(RecordEntry, KeywordsFillFieldsWithoutAsking) {
    Board board;
    std::vector<Field> fields;
    std::vector<Link> links;
    for (const char* keyword : {"NAME", "SID", "COMPANY", "FROM", "PHONE1", "PHONE2", "PID", "JOB",
                                "DTIME", "TIME", "DATE"}) {
        fields.push_back({keyword, 'C', 25});
        links.push_back({.keyword = keyword});
    }
    board.serve(fields, {}, links);
    board.log_on({.name = "JOHN Q SMITH", .city = "QUITO"});
    // JOB takes the number after the one in this file, so 41 gives 42.
    board.write("JOBNUM", "41");
    Call call(board);
    end_adding(call.command("A"));

    EXPECT_EQ(call.quit(), 0);
    // SID is the name with its first word moved to the end and no blank before it: JOHN Q SMITH
    // gives "Q SMITHJOHN". PID is the second phone number cut down to its digits. The times depend
    // on the clock, so they are matched by shape: DTIME keeps 24-hour figures and adds a letter,
    // as in 09:30a or 13:05p.
    EXPECT_THAT(board.records(),
                ElementsAre(ElementsAre("JOHN Q SMITH", "Q SMITHJOHN", "QUITO", "QUITO", "555-0100",
                                        "(555) 0199", "5550199", "42",
                                        MatchesRegex("..-..-.. ((0.|1[01]):..a|(1[2-9]|2.):..p)"),
                                        MatchesRegex("..:..:.."), MatchesRegex("20[0-9]{6}"))));

    board.log_on({.name = "CHER"});  // a name of one word is its own SID
    Call another(board);
    end_adding(another.command("A"));
    EXPECT_EQ(another.quit(), 0);
    EXPECT_EQ(board.records().back()[1], "CHER");
}

TEST(RecordEntry, QuitAbandonsTheRecordOnlyAsAWordOfItsOwn) {
    Board board;
    board.serve({{"TEXT", 'C', 20}, {"DUE", 'D', 8}}, {}, {{"Text"}, {"Due"}});
    Call call(board);
    Rows kept;
    // These are stored as typed. EQUITY has the letters inside a longer word, Quit is in mixed
    // case, and the other two go on after the word.
    for (const std::string text : {"EQUITY", "Quit", "quit now", "QUIT-CLAIM"}) {
        // The year 03 is taken as 2003, while other tests here type 93 for 1993.
        end_adding(call.command("A").answer("Text", text + "\r").answer("Due", "1/2/03\r"));
        kept.push_back({text, "20030102"});
    }
    // The word in one case at the end of the answer abandons the record, even with other words
    // before it or a mark after it. DUE is then not asked, and the comparison with the kept rows
    // shows that nothing was written.
    for (const std::string keys : {"QUIT", "quit", "I QUIT!"}) {
        call.command("A").answer("Text", keys + "\r").answer(any_key, "\r");
    }
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.records(), kept);
}

// The numbers in next_field count fields from 1. First jumps to 3, so B stays blank; -1 on the
// third field leads to the fourth; 99 lies past the last field and ends the walk, so E is not
// asked.
TEST(RecordEntry, NextFieldsSteerTheWalk) {
    Board board;
    board.serve({{"A"}, {"B"}, {"C"}, {"D"}, {"E"}}, {},
                {{.label = "First", .next_field = 3},
                 {"Jumped"},
                 {.label = "Third", .next_field = -1},
                 {.label = "Fourth", .next_field = 99},
                 {"Beyond"}});
    Call call(board);
    end_adding(
        call.command("A").answer("First", "a\r").answer("Third", "c\r").answer("Fourth", "d\r"));
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.records(), (Rows{{"a", "", "c", "d", ""}}));
}

// After First, the second field is filled with the name and the third with the time, and the third
// leads back to the second. Neither waits for a key, so without a check the walk would run for
// ever. A loop that asks on each round is allowed, as the attachment list below relies on.
TEST(RecordEntry, AWalkThatCirclesWithoutAskingIsReportedAndWritesNothing) {
    Board board;
    board.serve({{"A"}, {"B"}, {"C"}}, {},
                {{"First"}, by_caller, {.keyword = "TIME", .next_field = 2}});
    Call call(board);
    call.command("A").answer("First", "a\r").answer(any_key, "\r");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_THAT(board.records(), IsEmpty());
    EXPECT_THAT(board.error_log(), HasSubstr("circle"));
}

// JOHN SMITH is the start of JOHN SMITHERS, so a comparison over the shorter length would refuse
// the first record. The second try must be refused, because by then the caller's own record is
// there.
TEST(RecordEntry, OneRecordPerCallerGoesByTheWholeName) {
    Board board;
    board.configure({{"add_level", "2"}});
    board.serve({{"OWNER", 'C', 25}}, {{"JOHN SMITHERS"}}, {by_caller});
    Call call(board);
    call.command("A").expect("Caller : JOHN SMITH").answer(any_key, "\r");
    call.command("A").expect("You have a record in this table already.").answer(any_key, "\r");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITHERS"}, {"JOHN SMITH"}}));
}

// While the caller sits at the Item box, the file is changed from outside. The rewrite must store
// the new ITEM but take STATUS from the disk, not from the copy that was read for browsing.
TEST(RecordEntry, ARewriteKeepsWhatItPassesOverAsAnotherNodeLeftIt) {
    Board board;
    board.serve({{"OWNER"}, {"STATUS"}, {"ITEM"}}, {{"JOHN SMITH", "open", "Bolt"}},
                {by_caller, {.keyword = "SKIP"}, {"Item"}});
    Call call(board);
    call.command("B").expect("Bolt").send("E").answer("again? (Y/N)", "Y").expect("Item   : [");

    // The Item prompt has been awaited, so the door has already read "open". "sent" has the same
    // four bytes and replaces it in place, leaving the layout of the record alone.
    std::fstream table(board.path("ORDERS.DBF"), std::ios::in | std::ios::out);
    table.seekp(static_cast<std::streamoff>(board.read("ORDERS.DBF").find("open"))) << "sent";
    // Closing flushes the stream. Without it the door could write its record before the change
    // reaches the file.
    table.close();

    // The line is dropped only once the key prompt is up, and the rewritten record must be in the
    // table all the same.
    call.caller().send("Nut\r").expect(any_key).hang_up();
    call.finish();
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "sent", "Nut"}}));
}

TEST(RecordEntry, AFailedWriteEndsTheDoorWithItsStatusAndNoReport) {
    // An exit status keeps only the low eight bits, so -217 arrives as 256 - 217 = 39.
    constexpr int table_damaged = -217 & 0xFF;
    Board board;
    // Printing is turned on so that the empty ATTACH folder at the end means something: a failed
    // write must not leave a report there.
    board.configure({{"print_processing", "Y"}});
    board.serve({{"ITEM"}}, {}, {{"Item"}});
    Call call(board);
    call.command("A").expect("Item : [");
    // Emptied only after the prompt has appeared: the table was whole when the door opened it, so
    // the failure falls on the write of the new record.
    std::filesystem::resize_file(board.path("ORDERS.DBF"), 0);
    call.caller().send("Nut\r");

    EXPECT_EQ(call.finish(), table_damaged);
    EXPECT_THAT(board.error_log(), HasSubstr("Putting Record during addrec() function for MAIN"));
    EXPECT_THAT(board.error_log(), HasSubstr("Can't UPDATE current database"));
    EXPECT_THAT(board.list("ATTACH"), IsEmpty());
}

TEST(RecordEntry, AHangUpInTheFieldEditorWritesNothing) {
    Board board;
    board.serve({{"A"}, {"B"}}, {}, {{"First"}, {"Second"}});
    Call call(board);
    // Waiting for the echo of "half" makes sure that the line drops inside the editor with a field
    // part typed, not before the second question.
    call.command("A").answer("First", "a\r").answer("Second", "half").expect("half").hang_up();
    EXPECT_EQ(call.finish(), 1);
    EXPECT_THAT(board.records(), IsEmpty());
}

// Stray keys must not reach the file. "--1.5-" ends as -1.5, "x7-" as 7 and "x9t" as True. A lone
// point, an empty answer and a question mark are all stored as blanks, which another reader takes
// as no value, not as zero or false.
TEST(RecordEntry, TypedNumbersAndLogicalsAreValuesThatEveryReaderTakes) {
    Board board;
    board.configure({{"owner_field", ""}});  // nobody's name would fit the price
    board.serve({{"PRICE", 'N', 8, 2}, {"COUNT", 'N', 4}, {"PAID", 'L', 1}}, {},
                {{"Price"}, {"Count"}, {"Paid"}});
    Call call(board);
    end_adding(call.command("A")
                   .answer("Price", "--1.5-\r")
                   .answer("Count", "x7-\r")
                   .answer("Paid", "x9t\r"));
    end_adding(
        call.command("A").answer("Price", ".\r").answer("Count", "\r").answer("Paid", "?\r"));
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "-1.5|7|True\nNone|None|None\n");
}

// Every form names 25 September 1993, so each record adds the same line to the expected text. The
// forms mix month first, day first and year first, with two or four digits for the year.
TEST(RecordEntry, ADateIsTypedWholeInEachOfItsForms) {
    const std::vector<std::string> forms = {
        "09/25/93",    "09/25/1993",   "09-25-93",   "19930925",           "09-25-1993",
        "1993-09-25",  "1993/09/25",   "25.09.1993", "25-Sep-93",          "25-Sep-1993",
        "25 Sep 1993", "Sep 25, 1993", "93.09.25",   "September 25, 1993", "1993.09.25"};
    Board board;
    board.configure({{"owner_field", ""}});
    board.serve({{"DUE", 'D', 8}}, {}, {{"Due"}});
    Call call(board);
    std::string read_back;
    for (const std::string& form : forms) {
        end_adding(call.command("A").answer("Due : [", form + "\r"));
        read_back += "1993-09-25\n";
    }
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), read_back);
    // No bell may sound while a form is typed. The longest, "September 25, 1993", has 18
    // characters, which is just the width of the date box.
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("\a")));
}

// The DEFAULT SETTINGS start the caller's profile, and the profile starts the order.
TEST(RecordEntry, ADateFromTheProfileIsEditedWithItsCentury) {
    const std::vector<Field> fields = {{"OWNER", 'C', 25}, {"BORN", 'D', 8}};
    Board board;
    board.serve(fields, {}, {by_caller, {.label = "Born", .repeat = "O"}});
    // The box shows only 30 for the year. Read afresh, that could come back in another century, so
    // 1830 proves that the hidden one is kept.
    write_table(board.path("ORDERSS.DBF"), fields, {{"DEFAULT SETTINGS", "18301225"}});
    // Four steps from the start of 12/25/30 pass "12/2" and stand on the 5. Typing 1 there gives
    // 12/21/30 for the profile, and typing 2 over the next offer gives 12/22/30 for the order.
    const std::string to_the_day = key::right + key::right + key::right + key::right;
    Call call(board);
    end_adding(call.command("A")
                   .answer("Born   : [12/25/30          ]", to_the_day + "1\r")
                   .answer(any_key, "\r")
                   .answer("Born   : [12/21/30          ]", to_the_day + "2\r"));
    EXPECT_EQ(call.quit(), 0);
    // The DEFAULT SETTINGS row keeps its 25th: the edit made while starting from it goes only into
    // the caller's new row.
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERSS.DBF")),
              "DEFAULT SETTINGS|1830-12-25\nJOHN SMITH|1830-12-21\n");
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "JOHN SMITH|1830-12-22\n");
}

// 1900 and 2100 had no 29 February. With the year left as it was shown, the day is no date on any
// road of a date that the field editor is offered: not one in 2000.
TEST(RecordEntry, ALeapDayOfAnotherCenturyIsNoDateOnAnyRoad) {
    const std::vector<Field> fields = {{"OWNER", 'C', 25}, {"BORN", 'D', 8}, {"DUE", 'D', 8}};
    Board board;
    board.serve(fields, {},
                {by_caller, {.label = "Born", .repeat = "O"}, {.label = "Due", .repeat = "S"}});
    // Both dates show as 02/28/00, so the box alone cannot tell the two centuries apart.
    write_table(board.path("ORDERSS.DBF"), fields, {{"DEFAULT SETTINGS", "19000228", "21000228"}});
    // Three steps right pass "02/", so 29 replaces the 28 and the box reads 02/29/00.
    const std::string leap_day = key::right + key::right + key::right + "29\r";
    // Types the leap day, waits for the refusal, and leaves the second box with Enter. That box
    // must offer the old date again, not the refused one, now with MM/DD/YY as its label.
    // Returning the peer lets calls nest, with the inner one played first.
    const auto refused_then_kept = [&](Peer& caller, std::string_view label) -> Peer& {
        const std::string offered = ": [02/28/00          ]";
        return caller.answer(std::string(label) + " " + offered, leap_day)
            .expect("not a valid date")
            .answer("MM/DD/YY" + offered, "\r");
    };
    Call call(board);
    Peer& caller = call.command("A");
    refused_then_kept(refused_then_kept(caller, "Born  "), "Due   ");  // the DEFAULT SETTINGS
    caller.answer(any_key, "\r");
    // Only Born is asked for the order: repeat "O" offers the saved answer for editing, while "S"
    // stores it without a question. Due therefore has no box on this road.
    end_adding(refused_then_kept(caller, "Born  "));  // an answer offered from the profile
    refused_then_kept(
        refused_then_kept(call.command("I").answer("Change them now?", "Y\r"), "Born  "), "Due   ")
        .answer(any_key, "\r");
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(as_read_elsewhere(board.path("ORDERSS.DBF")),
              "DEFAULT SETTINGS|1900-02-28|2100-02-28\nJOHN SMITH|1900-02-28|2100-02-28\n");
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "JOHN SMITH|1900-02-28|2100-02-28\n");
}

// A number typed over one that is offered, or into a box in insert mode, can leave its field's
// places. It is asked again, as a date that is none is, on every road of a typed number: the
// DEFAULT SETTINGS, a saved answer that is offered, an answer that is edited without one, and the
// edit of the profile. What fits, zeros past the places aside, is stored.
TEST(RecordEntry, ATypedNumberThatDoesNotFitIsAskedAgainOnEveryRoad) {
    // The places of a number include its point: N 6,2 holds 999.99 at most and F 8,3 holds
    // 9999.999. These are the limits that the second prompt names.
    const std::vector<Field> fields = {
        {"OWNER", 'C', 25}, {"PRICE", 'N', 6, 2}, {"WEIGHT", 'F', 8, 3}, {"DEPTH", 'N', 6, 2}};
    Board board;
    board.serve(fields, {},
                {by_caller,
                 {.label = "Price", .repeat = "O"},
                 {.label = "Weight", .repeat = "S"},
                 {.label = "Depth", .repeat = "D"}});
    write_elsewhere(board, "ORDERSS.DBF", fields, {{"DEFAULT SETTINGS", "1.5", "-1.25"}});
    struct Box {
        std::string label, shown, largest;
    };
    // The refused text is dropped: the second box must show what the first one showed, so a bare
    // Enter there keeps the offered number.
    const auto refused_then = [](Peer& caller, const Box& box, const std::string& keys,
                                 const std::string& retyped) -> Peer& {
        return caller.answer(box.label + " : " + box.shown, keys)
            .expect("does not fit the field")
            .answer(box.largest + ": " + box.shown, retyped);
    };
    const Box price = {"Price ", "[1.50  ]", "999.99"};
    const Box weight = {"Weight", "[-1.250  ]", "9999.999"};
    const Box depth = {"Depth ", "[      ]", "999.99"};
    // The six characters fill the DEPTH box. With insert on, the 9 typed at the front pushes them
    // right, leaving four digits before the point where the field has room for three.
    const std::string pushed = "123.45" + key::home + key::insert + "9\r";
    Call call(board);
    Peer& caller = call.command("A");
    // A 9 behind 1.50 makes 1.509, one decimal too many for PRICE.
    refused_then(caller, price, key::end + "9\r", "\r");  // the DEFAULT SETTINGS
    // This makes -1.25099, which still fits the box of eight but has five decimals where WEIGHT
    // has three.
    refused_then(caller, weight, key::end + "99\r", "\r").answer(any_key, "\r");
    // Typed at the start, 99 covers "1." and leaves 9950, above 999.99. The second answer makes
    // 1.500, whose extra zero is no digit that counts, so 1.50 is stored.
    refused_then(caller, price, "99\r", key::end + "0\r");  // offered from the profile
    end_adding(refused_then(caller, depth, pushed, key::insert + "7\r"));
    Peer& editor = call.command("I").answer("Change them now?", "Y\r");
    refused_then(editor, price, "99\r", "\r");
    refused_then(editor, weight, key::end + "99\r", "\r").answer(any_key, "\r");
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(as_read_elsewhere(board.path("ORDERSS.DBF")),
              "DEFAULT SETTINGS|1.5|-1.25|None\nJOHN SMITH|1.5|-1.25|None\n");
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "1.50", "-1.250", "7"}}));
    EXPECT_EQ(board.error_log(), "");
}

// Numbers as other programs may save them: with an exponent, with one that has no room written out,
// and right-aligned. Each box shows what it can, and an offer left as it was stands: written out
// in a new record, refused with a report where it has no room, and byte for byte in the edit of the
// profile it came from.
class OfferedNumbers : public testing::Test {
protected:
    // The members have their initial values before this body runs, so it can serve the fields
    // declared further down. Each derived test still writes its own ORDERSS.DBF before it opens a
    // call.
    OfferedNumbers() {
        board.serve(fields, {},
                    {by_caller,
                     {.label = "Rate", .repeat = "O"},
                     {.label = "Price", .repeat = "S"},
                     {.label = "Big", .repeat = "O"},
                     {.label = "Cost", .repeat = "O"}});
    }

    // Enter in each box, which shows the number so.
    static Peer& leave_boxes(Peer& caller, bool price_asked) {
        caller.answer("Rate   : [1500.00 ]", "\r");
        if (price_asked) caller.answer("Price  : [150.00]", "\r");
        return caller.answer("Big    : [1.5E15  ]", "\r").answer("Cost   : [1.50    ]", "\r");
    }

    const std::vector<Field> fields = {{"OWNER", 'C', 25},
                                       {"RATE", 'F', 8, 2},
                                       {"PRICE", 'N', 6, 2},
                                       {"BIG", 'F', 8, 2},
                                       {"COST", 'N', 8, 2}};
    // Each string is padded to the full width of its field. 1.5E3 has room as 1500.00 and 1.5E2 as
    // 150.00, but 1.5E15 needs sixteen digits in a field of eight, so its box keeps the exponent.
    const Row saved = {"   1.5E3", " 1.5E2", "  1.5E15", "    1.50"};
    Board board;
};

// The same offers are left alone twice. In the order the numbers are written out and BIG goes
// blank with a report; in the profile nothing may change, and so the log holds just the one report
// from the order.
TEST_F(OfferedNumbers, StandWhenTheyAreLeftAsTheyWere) {
    Row own = saved;
    own.insert(own.begin(), "JOHN SMITH");
    write_table(board.path("ORDERSS.DBF"), fields, {own});
    const std::string profile = board.read("ORDERSS.DBF");
    Call call(board);
    end_adding(leave_boxes(call.command("A"), false));
    leave_boxes(call.command("I").answer("Change them now?", "Y\r"), true).answer(any_key, "\r");
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "JOHN SMITH|1500.0|150.0|None|1.5\n");
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "1500.00", "150.00", "", "1.50"}}));
    // In a dBASE header, byte 0 is the version and bytes 1 to 3 are the date of the last update,
    // which depends on the day of the run. The comparison starts behind them.
    constexpr std::size_t past_the_date = 4;  // the header's date of the last change
    EXPECT_EQ(board.read("ORDERSS.DBF").substr(past_the_date), profile.substr(past_the_date));
    EXPECT_THAT(logged_tasks(board), ElementsAre(HasSubstr("BIG blank, as 1.5E15 is no value")));
}

// The caller has no row yet, so the defaults are offered first and the profile is made from them.
// BIG is lost at that step, so the order shows an empty box for it and does not report it again.
TEST_F(OfferedNumbers, FromTheDefaultsStartTheProfileWrittenOut) {
    Row defaults = saved;
    defaults.insert(defaults.begin(), "DEFAULT SETTINGS");
    write_table(board.path("ORDERSS.DBF"), fields, {defaults});
    Call call(board);
    leave_boxes(call.command("A"), true).answer(any_key, "\r");
    end_adding(call.caller()
                   .answer("Rate   : [1500.00 ]", "\r")
                   .answer("Big    : [        ]", "\r")
                   .answer("Cost   : [1.50    ]", "\r"));
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(as_read_elsewhere(board.path("ORDERSS.DBF")),
              "DEFAULT SETTINGS|1500.0|150.0|1500000000000000.0|1.5\n"
              "JOHN SMITH|1500.0|150.0|None|1.5\n");
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "JOHN SMITH|1500.0|150.0|None|1.5\n");
    EXPECT_THAT(logged_tasks(board), ElementsAre(HasSubstr("BIG blank, as 1.5E15 is no value")));
}

// Pairs keywords with fields that cannot hold their values. A misfit leaves the field blank with a
// report naming it, and the record is still stored.
TEST(RecordEntry, AFilledValueGoesOnlyIntoAFieldOfItsType) {
    const std::vector<Field> fields = {{"OWNER", 'C', 25},  {"HOME", 'C', 13}, {"HOMENO", 'N', 12},
                                       {"DATANO", 'N', 12}, {"STAMP", 'D', 8}, {"TODAY", 'D', 8},
                                       {"RATE", 'N', 6, 2}, {"PAID", 'L', 1},  {"JOBNO", 'N', 5},
                                       {"JOBTEXT", 'C', 5}};
    Board board;
    // The next number, 20261230002, has eleven digits. The numeric JOBNO, with five places, stays
    // blank, as a cut number would be a different one; the text field JOBTEXT takes the first five
    // characters.
    board.write("JOBNUM", "20261230001");
    board.serve(fields, {},
                {by_caller,
                 {.keyword = "PHONE1"},
                 {.keyword = "PHONE1"},
                 {.keyword = "PID"},
                 {.keyword = "DTIME"},
                 {.keyword = "DATE"},
                 {.keyword = "DEFAULT"},
                 {.label = "Paid", .keyword = "CHOICE", .choice = "PAID.DBF"},
                 {.keyword = "JOB"},
                 {.keyword = "JOB"}});
    // The caller's own row is there but blank. DEFAULT still meets "low", so it reads the DEFAULT
    // SETTINGS row and not the caller's.
    write_table(board.path("ORDERSS.DBF"), fields,
                {{"DEFAULT SETTINGS", "", "", "", "", "", "low"}, {"JOHN SMITH"}});
    write_choices(board, "PAID.DBF", {{"YES"}});
    Call call(board);
    end_adding(call.command("A").answer(pick_question, "1\r"));
    EXPECT_EQ(call.quit(), 0);

    EXPECT_THAT(board.records(),
                ElementsAre(ElementsAre("JOHN SMITH", "555-0100", "", "5550199", "",
                                        MatchesRegex("20[0-9]{6}"), "", "", "", "20261")));
    // A reader that goes by the field types would stumble over text left in a number, date or
    // logical field.
    EXPECT_NO_THROW(as_read_elsewhere(board.path("ORDERS.DBF")));
    // A value that is not stored must not be shown to the caller as if it had been.
    for (const char* unstored : {"low", "a\r", "p\r"}) {  // DEFAULT's, and the end of DTIME's
        EXPECT_THAT(call.caller().text(), Not(HasSubstr(unstored)));
    }
    EXPECT_THAT(logged_tasks(board),
                ElementsAre(HasSubstr("HOMENO blank"), HasSubstr("STAMP blank"),
                            HasSubstr("RATE blank"), HasSubstr("PAID blank"),
                            HasSubstr("JOBNO blank, as 20261230002 does not fit")));
}

// Other dBASE programs store numbers right-aligned. What is stored is the value without its blanks.
TEST(RecordEntry, AFilledValueIsStoredAsTheValueThatWasJudged) {
    const std::vector<Field> fields = {{"OWNER", 'C', 25},  {"COPIES", 'N', 4}, {"QTY", 'N', 3},
                                       {"RATE", 'N', 6, 2}, {"DUE", 'D', 8},    {"PAID", 'L', 1},
                                       {"PAGES", 'N', 4},   {"SIZE", 'N', 4}};
    Board board;
    board.serve(
        fields, {},
        {by_caller,
         {.label = "Copies", .keyword = "CHOICE", .choice = "COPIES.DBF"},
         {.label = "Qty", .keyword = "DEFAULT"},
         {.label = "Rate", .keyword = "DEFAULT"},
         {.label = "Due", .keyword = "CHOICE", .choice = "DAYS.DBF"},
         {.label = "Paid", .keyword = "CHOICE", .choice = "PAID.DBF"},
         {.label = "Pages", .repeat = "S"},
         {.label = "Size", .keyword = "CHOICE", .choice = "SIZES.DBF", .fld = 1, .idx = 2}});
    // The profile table is given wider number fields than the order, so its values arrive with
    // blanks in front: 42 comes as "   42" and must still fit a QTY of three places.
    std::vector<Field> wider = fields;
    wider[2] = {"QTY", 'N', 5};
    wider[3] = {"RATE", 'N', 8, 2};
    wider[6] = {"PAGES", 'N', 6};
    write_elsewhere(
        board, "ORDERSS.DBF", wider,
        {{"DEFAULT SETTINGS", "", "42", "12.5"}, {"JOHN SMITH", "", "", "", "", "", "77"}});
    write_elsewhere(board, "COPIES.DBF", {{"VALUE", 'N', 5}, {"TEXT", 'C', 20}}, {{"123"}});
    write_elsewhere(board, "SIZES.DBF", {{"VALUE", 'N', 6}, {"TEXT", 'C', 20}}, {{"640", "big"}});
    // The blank in front makes nine characters for a date of eight. Cut before trimming, it would
    // lose the last digit of the day.
    write_choices(board, "DAYS.DBF", {{" 19931225", "Christmas"}});
    write_choices(board, "PAID.DBF", {{" t", "Paid"}});
    // Guards the set-up: if the helper did not pad the numbers, the checks below would pass
    // without trying anything.
    ASSERT_THAT(board.read("ORDERSS.DBF"), HasSubstr("   42   12.50"));

    Call call(board);
    // The three picks are for Copies, Due and Paid. Size is typed instead: with idx 2 the answer
    // "big" is looked up in the second column, and fld 1 stores the first, 640.
    end_adding(call.command("A")
                   .answer(pick_question, "1\r")
                   .answer(pick_question, "1\r")
                   .answer(pick_question, "1\r")
                   .answer("Size", "big\r"));
    EXPECT_EQ(call.quit(), 0);
    EXPECT_THAT(call.caller().text(), HasSubstr("Qty    : 42\r\nRate   : 12.50\r\n"));
    EXPECT_THAT(call.caller().text(), HasSubstr("Pages  : 77\r\n"));

    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")),
              "JOHN SMITH|123|42|12.5|1993-12-25|True|77|640\n");
    EXPECT_EQ(board.records(),
              (Rows{{"JOHN SMITH", "123", "42", "12.50", "19931225", "T", "77", "640"}}));
    EXPECT_EQ(board.error_log(), "");
}

// A number is read in its field's places: 1.5 in a field without decimals would come back as 1.5,
// and 1234.5 is no value of a field that holds 999.99 at most. Every road of a fill, with one
// report for each number that it leaves blank; zeros past the places are no digits that count.
TEST(RecordEntry, AFilledNumberIsStoredOnlyWithinItsFieldsPlaces) {
    // Shared by the four fields from WHOLE to RATE, which pick four different amounts from one
    // list.
    const Link amount = {.label = "Amount", .keyword = "CHOICE", .choice = "AMOUNTS.DBF"};
    const std::vector<Field> fields = {
        {"OWNER", 'C', 25},   {"WHOLE", 'N', 5},    {"PRICE", 'N', 6, 2}, {"WEIGHT", 'F', 8, 3},
        {"RATE", 'N', 6, 2},  {"QTY", 'N', 5},      {"COST", 'N', 5, 1},  {"SIZE", 'N', 3},
        {"JOBNO", 'N', 6, 2}, {"DEPTH", 'N', 4, 1}, {"TOTAL", 'N', 5, 2}};
    Board board;
    // The job number becomes 12345. It has fewer digits than JOBNO has places, but N 6,2 leaves
    // only three before the point.
    board.write("JOBNUM", "12344");
    board.serve(fields, {},
                {by_caller,
                 amount,
                 amount,
                 amount,
                 amount,
                 {.label = "Qty", .keyword = "DEFAULT"},
                 {.label = "Cost", .repeat = "S"},
                 {.label = "Size", .keyword = "CHOICE", .choice = "SIZES.DBF", .fld = 1, .idx = 2},
                 {.keyword = "JOB"},
                 {.label = "Depth", .repeat = "O"},
                 {"Total", "TABLE", "O", "TOTALS.DBF", 11, 1, 99}});
    // The saved tables have more places, or more decimals, than the order. That is how 12.25 can
    // be saved for a COST with one decimal, and 123.4 for a TOTAL that holds 99.99 at most.
    std::vector<Field> wider = fields;
    wider[5] = {"QTY", 'N', 5, 1};
    wider[6] = {"COST", 'N', 6, 2};
    wider[9] = {"DEPTH", 'N', 6, 2};
    wider[10] = {"TOTAL", 'N', 6, 1};
    write_elsewhere(board, "ORDERSS.DBF", wider,
                    {{"DEFAULT SETTINGS", "", "", "", "", "3.0"},
                     {"JOHN SMITH", "", "", "", "", "", "12.25", "", "", "12.25", "123.4"}});
    write_choices(board, "AMOUNTS.DBF", {{"  1.5"}, {" 1234.5"}, {"12345678"}, {"  12.5"}});
    write_elsewhere(board, "SIZES.DBF", {{"VALUE", 'N', 6, 2}, {"TEXT", 'C', 20}},
                    {{"640", "big"}});
    // Makes sure that the choice really carries decimals: 640.00 must lose its zeros and be stored
    // as 640 in a field of three places.
    ASSERT_THAT(board.read("SIZES.DBF"), HasSubstr("640.00big"));

    Call call(board);
    // The four picks take 1.5 for WHOLE, 1234.5 for PRICE, 12345678 for WEIGHT and 12.5 for RATE.
    // Only the last fits: WEIGHT is eight wide, but three of its places are decimals.
    end_adding(call.command("A")
                   .answer(pick_question, "1\r")
                   .answer(pick_question, "2\r")
                   .answer(pick_question, "3\r")
                   .answer(pick_question, "4\r")
                   .answer("Size", "big\r")
                   .answer("Depth  : [    ]", "\r")  // the box would cut it to 12.2
                   .answer("entry to change", "\r"));
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")),
              "JOHN SMITH|None|None|None|12.5|3|None|640|None|None|None\n");
    EXPECT_EQ(board.records(),
              (Rows{{"JOHN SMITH", "", "", "", "12.5", "3", "", "640", "", "", ""}}));
    // The reports come in field order, one per blanked number. An exact list also catches a number
    // that is judged and reported twice.
    EXPECT_THAT(logged_tasks(board),
                ElementsAre(HasSubstr("WHOLE blank, as 1.5 does not fit"),
                            HasSubstr("PRICE blank, as 1234.5 does not fit"),
                            HasSubstr("WEIGHT blank, as 12345678 does not fit"),
                            HasSubstr("COST blank, as 12.25 does not fit"),
                            HasSubstr("JOBNO blank, as 12345 does not fit"),
                            HasSubstr("DEPTH blank, as 12.25 does not fit"),
                            HasSubstr("TOTAL blank, as 123.4 does not fit")));
}

class Attachments : public testing::Test {
protected:
    Attachments() { board.configure({{"attachments", "Y"}}); }

    // Declines the upload, after which the door still asks for the names of the files. No transfer
    // has to be played.
    static Peer& add_and_attach_later(Call& call) {
        return call.command("A").answer("Upload your files now", "N\r");
    }

    Board board;
};

TEST_F(Attachments, ANameMustBePlainAndFreeAndQuitReservesNone) {
    board.serve({{"ONE", 'C', 20}, {"TWO", 'C', 20}}, {},
                {{"Drawing", "FILENAM"}, {"Letter", "FILENAM"}});
    Call call(board);
    Peer& caller = add_and_attach_later(call).expect("Drawing");
    // Each refusal is followed by the same question, so the caller can try again.
    for (const std::string name : {"..\\KALDRO.DBF", "", "REPORT"}) {
        caller.send(name + "\r").expect("cannot be used").expect("Drawing");
    }
    // Names are kept in capitals and compared that way, so the second spelling is the same file.
    caller.send("plan.dwg\r").answer("Letter", "PLAN.DWG\r").expect("That file name is taken.");
    caller.answer("Letter", "Quit\r").expect(any_key);

    // Looked at while the door waits for a key, before the call ends: the accepted name is held by
    // an entry in NODE1, and the typed Quit has made none.
    EXPECT_THAT(board.list("NODE1"), ElementsAre("PLAN.DWG"));
    caller.send("\r");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_THAT(board.records(), IsEmpty());
}

TEST_F(Attachments, TheListTakesNoHundredthName) {
    // The field leads back to itself, so one record can gather name after name. Every round waits
    // for the caller, so it is not taken for a circle.
    board.serve({{"FILE"}}, {}, {{.label = "File", .keyword = "FILENAM", .next_field = 1}});
    Call call(board);
    Peer& caller = add_and_attach_later(call);
    // The hundredth answer is the first to be refused, which leaves F1 to F99 in the folder.
    for (int number = 1; number <= 100; ++number) {
        caller.answer("File : [", "F" + std::to_string(number) + "\r");
    }
    caller.expect("cannot be used");
    EXPECT_EQ(board.list("NODE1").size(), 99U);
}

// A name can arrive without being typed into its own prompt: from a saved answer, from the table
// of entries, or through the OTHER choice. Each must pass the same check, or a path could get into
// the record.
TEST_F(Attachments, NamesFromTheProfileAndFromChoicesAreCheckedToo) {
    const std::vector<Field> fields = {
        {"OWNER"}, {"SAVED", 'C', 20}, {"PAPER"}, {"LISTED", 'C', 20}};
    board.serve(fields, {},
                {{.keyword = "NAME"},
                 {"Saved", "FILENAM", "S"},
                 {.keyword = "TABLE", .repeat = "O", .fld = 4, .idx = 1, .next_field = 99},
                 {.label = "Listed", .keyword = "FILENAM", .choice = "FILES.DBF"}});
    write_table(board.path("ORDERSS.DBF"), fields, {{"JOHN SMITH", "..\\A", "A4", "..\\B"}});
    write_choices(board, "FILES.DBF", {{"OTHER", "Which file?"}});
    Call call(board);
    // The saved "..\A" is refused, so SAVED is asked although it would otherwise be filled
    // silently. Entry 2 is LISTED: its typed path is refused, and the empty answer leads back to
    // the entries. LISTED ends blank, without the "..\B" of the profile.
    add_and_attach_later(call)
        .answer("cannot be used", "good.txt\r")
        .answer("entry to change", "2\r")
        .answer(pick_question, "1\r")
        .answer("Which file?", "/etc/passwd\r")
        .answer("cannot be used", "\r")
        .answer("entry to change", "\r")
        .answer("Keep these", "N")
        .expect(any_key);
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "GOOD.TXT", "A4", ""}}));
}

// The link sends the walk from field 1 to field 15. For A.TXT the door passes on to F16 at once,
// and for A.DWG it asks F15 first, so the ending of the name decides.
TEST_F(Attachments, TheDrawingsConfigurationAsksItsFifteenthFieldOnlyAboutDrawings) {
    std::vector<Field> fields;
    for (int number = 1; number <= 16; ++number) fields.push_back({"F" + std::to_string(number)});
    board.serve(fields, {}, {{.label = "File", .keyword = "FILENAM", .next_field = 15}});
    board.write_configuration("FENNAX.DBF", {});
    Launch launch = board.door();
    // The launch must name the configuration written above, since the fifteenth field is treated
    // this way under it.
    launch.command[1] = "FENNAX";
    Call call(launch);
    add_and_attach_later(call)
        .answer("File", "A.TXT\r")
        .answer("F16", "text\r")
        .answer(any_key, "\r")
        .answer("Add another record?", "Y\r")
        .answer("Upload your files now", "N\r")
        .answer("File", "A.DWG\r")
        .answer("F15", "1:50\r")
        .answer("F16", "plot\r")
        .expect(any_key);

    const Rows records = board.records();
    ASSERT_EQ(records.size(), 2U);
    // Rows count from 0, so 14 and 15 are F15 and F16. The bar keeps the two apart: "|text" means
    // that F15 is blank.
    EXPECT_EQ(records[0][14] + '|' + records[0][15], "|text");
    EXPECT_EQ(records[1][14] + '|' + records[1][15], "1:50|plot");
}

}  // namespace
}  // namespace test
