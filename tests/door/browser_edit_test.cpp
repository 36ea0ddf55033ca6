// The browser's commands that change or send records, and the rights that they need.
#include "tests/door/browse.h"
#include "tests/door/files.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The values below are in the order of these fields: field 2 is the item, 3 the memo, 4 the date
// and 5 the price.
const std::vector<Field> fields = {
    {"OWNER", 'C', 14}, {"ITEM", 'C', 12}, {"NOTE", 'M'}, {"DUE", 'D', 8}, {"PRICE", 'N', 6, 2}};

const Row own = {"John Smith", "own item", "own note", "19300517", "12.50"};
// The owner begins with the caller's whole name, so comparing beginnings would take this record
// for his. The other values occur nowhere else, which lets the tests search for them.
const Row foreign = {"JOHN SMITHERS", "SECRET item", "SECRET note", "19990909", "99.99"};

class BrowserEdit : public testing::Test {
protected:
    BrowserEdit() { board.serve(fields, {own, foreign}); }

    // As another node would, under the door's feet.
    void replace_in_table(std::string_view old_text, std::string_view new_text) {
        std::string table = board.read("ORDERS.DBF");
        // Takes out as many bytes as it puts in, so the length of the file and the place of each
        // record stay the same. If the old text is missing, `replace` throws and the test fails.
        board.write("ORDERS.DBF", table.replace(table.find(old_text), new_text.size(), new_text));
    }

    Board board;
};

// One case: the levels in force, the record that the caller stands on, and what he may do there.
// Record 1 is his own and record 2 is foreign.
struct Rights {
    std::string name;
    Settings levels;
    int record;
    std::string commands;  // those that act: # edits a field, M opens a memo
};

class BrowserRights : public BrowserEdit, public testing::WithParamInterface<Rights> {};

Settings levels(std::string edit, std::string view, std::string add, std::string download) {
    return {{"edit_level", edit},
            {"view_level", view},
            {"add_level", add},
            {"download_level", download}};
}

// With edit level 2 the caller may edit record 1 but not record 2, so the two cases with that
// level differ in the record as well. The name of a case becomes part of the test's name and can
// have no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Levels, BrowserRights,
    testing::Values(Rights{"EditAny", levels("1", "1", "1", "7"), 2, "#MEAXD"},
                    Rights{"EditOwnOnOwn", levels("2", "1", "0", "1"), 1, "#MEX"},
                    Rights{"EditOwnOnForeign", levels("2", "1", "1", "0"), 2, "A"},
                    Rights{"ViewAll", levels("0", "1", "0", "0"), 1, ""},
                    Rights{"ViewOwn", levels("0", "2", "0", "0"), 1, "M"},
                    // A level that means nothing lets the caller edit his own records alone
                    Rights{"UndefinedOnOwn", levels("3", "1", "0", "0"), 1, "#ME"},
                    Rights{"UndefinedOnForeign", levels("3", "1", "0", "0"), 2, ""},
                    // and so does one that holds no number; such a level grants no adding and
                    // no downloads
                    Rights{"LettersOnOwn", levels("X", "1", "0", "0"), 1, "#ME"},
                    Rights{"LettersOnForeign", levels("X", "1", "0", "0"), 2, ""},
                    Rights{"LettersEverywhere", levels("X", "-", "N", "?"), 1, "#ME"},
                    // and so does one with more after its digit
                    Rights{"LetterAfterTheDigitOnOwn", levels("1X", "1", "0", "0"), 1, "#ME"},
                    Rights{"LetterAfterTheDigitOnForeign", levels("1X", "1", "0", "0"), 2, ""},
                    Rights{"DecimalsOnForeign", levels("1.5", "1", "0", "0"), 2, ""},
                    Rights{"BlanksAroundTheDigit", levels(" 1", "1 ", " 1 ", "7 "), 2, "#MEAXD"}),
    [](const auto& instance) { return instance.param.name; });

TEST_P(BrowserRights, DecideWhichCommandsAct) {
    // `sign` is text that appears only if the command acts, and `way_back` are the keys that then
    // lead back to the browser's prompt.
    struct Command {
        char name;
        std::string keys, sign, way_back;
    };
    // The ways back leave the record as it was: an entry is declined or abandoned, a field is
    // kept. Deleting has none and therefore comes last. The table has two records, so adding
    // announces the third.
    const std::vector<Command> commands = {
        {'#', "2\r", "Type: character", "\r"},       {'M', "3\r", "Esc ends", key::escape},
        {'E', "E", "Enter this record again?", "n"}, {'A', "A", "Adding record 3.", "QUIT\r "},
        {'X', "X", "Download [A]ll", "\r"},          {'D', "D", "<DEL>", ""},
    };
    board.configure(GetParam().levels);
    Browse call(board);
    call.press(std::to_string(GetParam().record) + "\r");
    for (const Command& command : commands) {
        // The transcript grows through the whole call. Only what follows this point belongs to the
        // command.
        const std::size_t before = call.caller().text().size();
        call.caller().send(command.keys);
        if (GetParam().commands.find(command.name) != std::string::npos) {
            call.caller().answer(command.sign, command.way_back);
            call.next_screen();
        } else {
            // A command without the right must come straight back to the prompt. Waiting for that
            // first makes sure that its whole answer is in before the sign is looked for.
            call.next_screen();
            EXPECT_THAT(call.caller().text().substr(before), Not(HasSubstr(command.sign)));
        }
    }
}

// As a blank one does: the caller sees and downloads his own records alone, and may browse them
// even where the edit level is 0.
TEST_F(BrowserEdit, AViewLevelThatIsNoWholeNumberShowsTheCallersOwnAlone) {
    for (const std::string level : {"X", "1X", "0X", "1.5"}) {
        board.configure({{"edit_level", "0"}, {"view_level", level}});
        Browse call(board);
        EXPECT_THAT(call.row(6), StartsWith("[1] ║ John Smith")) << level;
        call.caller().send("X").answer("for none?", "A").answer("Your command?", "T");
        // The download is checked as well as the screen, since it picks its records separately
        // from what is shown.
        const Files report = download(call.caller());
        ASSERT_EQ(report.size(), 1U) << level;
        EXPECT_THAT(report.begin()->second, HasSubstr("own item")) << level;
        EXPECT_THAT(report.begin()->second, Not(HasSubstr("SECRET"))) << level;
        call.next_screen();
        EXPECT_EQ(call.leave(), 0);
        // The whole transcript is searched, not just the last screen.
        EXPECT_THAT(call.caller().text(), Not(HasSubstr("SECRET"))) << level;
    }
}

TEST_F(BrowserEdit, NoKeyShowsAnotherCallersRecord) {
    // The caller's records are 2 and 5, with foreign ones before, between and after them, so
    // moving in either direction has to skip some.
    board.serve(fields, {foreign, own, foreign, foreign, own, foreign});
    board.configure({{"view_level", "2"}});
    Browse call(board);
    EXPECT_THAT(call.row(6), StartsWith("[2] ║ John Smith"));
    EXPECT_THAT(call.row(7), StartsWith("[5] ║ John Smith"));
    for (const std::string& keys : {key::home, key::up, key::down, key::end}) call.press(keys);
    // Each entry is a complete command that ends at a new prompt: moving, jumping to foreign
    // numbers, searching for foreign text, editing and downloading.
    for (const char* keys : {"P",
                             "+",
                             "-",
                             "3\r",
                             "P",
                             "I",
                             "J1\r",
                             "N",
                             "G3\r",
                             "3\r\x1B",
                             "D",
                             "U",
                             "En",
                             "H",
                             "XCA ",
                             "B",
                             "J4\r",
                             "Ssecret\r\rG ",
                             "Ssecret\r\rT ",
                             "Sitem\r\rT",
                             "N",
                             "R",
                             "N",
                             "N",
                             "Q"}) {
        call.press(keys);
    }
    std::string downloaded;
    // Both kinds of download are taken, as each writes the records in its own form.
    for (const char* kind : {"T", "D"}) {
        call.caller().send("X").answer("for none?", "A").answer("Your command?", kind);
        for (const auto& [name, content] : download(call.caller())) downloaded += content;
        call.next_screen();
    }
    EXPECT_THAT(downloaded, HasSubstr("own item"));
    // No record of the caller's lies at 6 or beyond. The browser ends by itself here, so the call
    // is left from the menu.
    call.caller().send("J6\r").expect("no more records of yours").answer(any_key, " ");
    EXPECT_EQ(call.quit(), 0);
    // All four occur in the foreign record only; "0909" is part of its date as the table stores
    // it.
    for (const char* secret : {"SECRET", "SMITHERS", "99.99", "0909"}) {
        EXPECT_THAT(call.caller().text(), Not(HasSubstr(secret)));
        EXPECT_THAT(downloaded, Not(HasSubstr(secret)));
    }
}

TEST_F(BrowserEdit, AFieldIsEditedFromItsValue) {
    Browse call(board);
    // The field opens with its value and typing goes over it from the left, so "Our" turns "own
    // item" into "Our item". In the same way "98" makes 98.50 out of 12.50 below.
    call.press("1\r").press("2\rOur\r");
    call.caller().send("4\r").expect("DUE : [05/17/30          ]");
    call.press("\r");
    call.caller().send("5\r").expect("Field 5  Type: numeric, length 6, decimals 2");
    call.press("98\r");
    EXPECT_EQ(board.records()[0], (Row{"John Smith", "Our item", "own note", "19300517", "98.50"}));

    // An emptied date is refused, and the field on the screen must go back to the old value.
    call.caller().send("4\r" + key::clear_line + "\r").expect("not a valid date");
    EXPECT_EQ(call.press(" ").row(10), "[  4]   DUE : 05/17/30");
    call.press("4\r12/31/95\r");
    EXPECT_EQ(board.records()[0][3], "19951231");
    EXPECT_EQ(board.records()[1], foreign);
}

TEST_F(BrowserEdit, AnEditedValueIsOneThatEveryReaderTakes) {
    board.serve(
        {{"OWNER"}, {"QTY", 'N', 19}, {"PRICE", 'N', 8, 2}, {"PAID", 'L', 1}, {"DUE", 'D', 8}},
        {{"John Smith", std::string(17, ' ') + "87", "1.50", "F", "19300517"}});
    Browse call(board);
    // The number is stored with 17 blanks in front, but editing starts at its first digit: a 7
    // turns 87 into 77.
    call.press("2\r7\r");
    // A minus is taken only at the front, so both are refused and 12.5 remains.
    call.press("3\r" + key::clear_line + "1-2.5-\r");
    // A logical field takes neither the x nor the 1, and the y becomes true.
    call.press("4\rx1y\r");
    call.caller().send("5\r" + key::clear_line).expect_on_screen("DUE : [                  ]");
    // The date is typed with the day first and the year in four digits, and is stored as 25
    // December 1993.
    call.press("25.12.1993\r");
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "John Smith|77|12.5|True|1993-12-25\n");
    // One beep for each refused key: two minus signs, the x and the 1.
    EXPECT_EQ(std::ranges::count(call.caller().text(), '\a'), 4);
}

// A float is a number, and the caller needs its decimals to type one that fits.
TEST_F(BrowserEdit, AFloatFieldIsDescribedAsANumberWithItsDecimals) {
    board.serve({{"OWNER"}, {"WEIGHT", 'F', 8, 3}}, {{"John Smith", "-1.250"}});
    Browse call(board);
    call.caller().send("2\r").expect("Field 2  Type: numeric, length 8, decimals 3");
    // Enter alone must give back the same text, with its sign and its last zero.
    call.press("\r");
    EXPECT_EQ(board.records()[0][1], "-1.250");
}

// The record shows a year in two digits, which would read as another century.
TEST_F(BrowserEdit, AnEditedDateKeepsItsCentury) {
    board.serve({{"OWNER"}, {"SENT", 'D', 8}, {"DUE", 'D', 8}, {"NEXT", 'D', 8}},
                {{"John Smith", "19450310", "18301225", "19450310"}});
    Browse call(board);
    EXPECT_EQ(call.row(5), "[  2]  SENT : 03/10/45");
    call.caller().send("2\r").expect("SENT : [03/10/45          ]");
    // Three steps to the right lead past "03/" to the day, so 03/10/45 becomes 03/11/45 and the
    // year stays 1945.
    call.press(key::right + key::right + key::right + "11\r");
    // The field shows 12/25/30 for 1830. The fifth character is the second digit of the day, so
    // the date becomes 21 December 1830.
    call.press("3\r" + key::right + key::right + key::right + key::right + "1\r");
    // A year other than the stored one does not take over its century: 46 is read as 2046.
    call.press("4\r" + key::clear_line + "03/11/46\r");
    EXPECT_EQ(call.row(5), "[  2]  SENT : 03/11/45");
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")),
              "John Smith|1945-03-11|1830-12-21|2046-03-11\n");
}

TEST_F(BrowserEdit, AChoiceFieldIsTypedAfreshAsInRecordEntry) {
    board.serve({{"OWNER"}, {"KIND", 'C', 8}}, {{"ANN", "Boats"}}, {{}, {"", "CHOICE"}});
    Browse call(board);
    // The field opens empty although the record has "Boats", so nothing of the old value can mix
    // with the new choice.
    call.caller().send("2\r").expect("KIND : [        ]");
    call.press("Radio\r");
    EXPECT_EQ(board.records()[0][1], "Radio");
}

TEST_F(BrowserEdit, WhatAnotherNodeDidMeanwhileCounts) {
    board.configure({{"edit_level", "2"}});
    Browse call(board);
    // The first node stops with the field open, so it has read the record before the second one
    // changes the price.
    call.press("1\r").caller().send("2\r").expect("Type: character");
    Browse other_node(board, 2);
    other_node.press("1\r").press("5\r77\r");
    call.press("new\r");
    // Both changes must survive. Writing back the whole record as it was read would restore the
    // old price of 12.50.
    EXPECT_EQ(board.records()[0], (Row{"John Smith", "new item", "own note", "19300517", "77.50"}));

    call.caller().send("2\r").expect("Type: character");
    // The owner changes while the field is open. At edit level 2 that takes the right away, so it
    // has to be checked again when the value is stored.
    replace_in_table("John Smith", "Jane Smith");
    call.press("bad\r");
    EXPECT_EQ(board.records()[0][1], "new item");

    // The other node's screen still shows the record as the caller's.
    other_node.caller().send("E").expect("Enter this record again?");
    // Agreeing to enter the record again must not start the entry; the browser shows the record as
    // it now is.
    EXPECT_THAT(other_node.press("Y").screen(), HasSubstr("Jane Smith"));
}

TEST_F(BrowserEdit, AnAttachmentFieldTakesPlainNamesOnly) {
    const std::string sysops_path = "/files/Plan.zip";
    board.serve({{"OWNER"}, {"FILE", 'C', 20}}, {{"ANN", sysops_path}}, {{}, {"", "FILENAM"}});
    // Padded with NULs, as some programs do it.
    std::string table = board.read("ORDERS.DBF");
    // The path has 15 characters, so five NULs fill the field of 20 exactly and no other byte
    // moves.
    table.replace(table.find(sysops_path) + sysops_path.size(), 5, 5, '\0');
    board.write("ORDERS.DBF", table);
    Browse call(board);
    // Enter without a change must not run the check on names, which the stored path would fail.
    call.press("2\r\r");
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("cannot be used")));
    EXPECT_EQ(board.read("ORDERS.DBF"), table);  // left as it was, byte for byte

    call.caller().send("2\r");
    // The first three have a path or wildcards. The last two have neither and are refused all the
    // same.
    for (const char* name : {"/etc/passwd", "..\\KALDRO.DBF", "*.*", "REPORT", "12.ZIP"}) {
        // A refusal leaves the field open for another try, so the line is cleared before each
        // name.
        call.caller().send(key::clear_line + name + "\r").expect("cannot be used");
    }
    call.press(key::clear_line + "plan.zip\r");
    EXPECT_EQ(board.records()[0][1], "PLAN.ZIP");
}

TEST_F(BrowserEdit, AMemoThatIsOnlyViewedOrUnreadableIsNotWritten) {
    // Reads both files afresh at each call, since a memo that is written changes the memo file and
    // possibly the table too.
    const auto files = [&] { return board.read("ORDERS.DBF") + board.read("ORDERS.DBT"); };
    std::string before = files();
    board.configure({{"edit_level", "0"}, {"view_level", "2"}});
    Browse viewer(board);
    // The memo opens for reading only, so typed text must not even be echoed.
    viewer.press("\r").press("3\rtyped\r" + key::del + key::clear_line + key::escape);
    EXPECT_THAT(viewer.caller().text(), Not(HasSubstr("typed")));
    EXPECT_EQ(files(), before);

    // Only the first block, the header, is left. The record still points to a memo that is no
    // longer there.
    board.write("ORDERS.DBT", board.read("ORDERS.DBT").substr(0, 512));
    // The files have just been changed by the test itself, so the earlier copy can't serve for
    // this part.
    before = files();
    board.configure({{"edit_level", "1"}});
    Browse editor(board);
    editor.press("\r").caller().send("3\r").expect("Type: memo").expect("no memo text");
    editor.press(" ");
    EXPECT_EQ(files(), before);
}

TEST_F(BrowserEdit, AFailedMemoWriteKeepsTheField) {
    board.serve(fields, {{"John Smith"}});
    std::filesystem::remove(board.path("ORDERS.DBT"));
    const std::string table = board.read("ORDERS.DBF");
    Browse call(board);
    call.press("3\rlost" + key::escape);
    // The field must not point to a memo that was never stored, so the table has to stay the same
    // to the byte.
    EXPECT_EQ(board.read("ORDERS.DBF"), table);
    EXPECT_THAT(board.error_log(), HasSubstr("Putting Memo during FIELD EDIT"));
}

TEST_F(BrowserEdit, RecordsAreEnteredAgainAndAdded) {
    board.serve({{"OWNER"}, {"ITEM"}}, {{"ANN", "pear"}, {"BOB", "plum"}, {"EVE", "fig"}});
    Browse call(board);
    // The "y" answers the question whether to enter the record again.
    call.press("2\r").caller().send("Ey").expect("Entering record 2 again.");
    call.press("BEN\rkiwi\r ").caller().send("A").expect("Adding record 4.");
    // The "N" declines a further record. The browser then stands on the one just added, not on
    // record 2.
    EXPECT_THAT(call.press("ZOE\rlime\r N\r").header(), StartsWith("Record 4 of 4"));
    EXPECT_EQ(board.records(),
              (Rows{{"ANN", "pear"}, {"BEN", "kiwi"}, {"EVE", "fig"}, {"ZOE", "lime"}}));
}

TEST_F(BrowserEdit, TheDownloadLevelDecidesWhatIsOffered) {
    const std::map<int, std::string> offers = {{1, "T"}, {2, "D"}, {5, "TA"}, {6, "DA"}};
    for (const auto& [level, expected] : offers) {
        board.configure({{"download_level", std::to_string(level)}});
        Browse call(board);
        // Put there after the call has begun, so it is the download command that has to clear it
        // away.
        board.write("NODE1/LEFTOVER.TXT", "from an earlier download");
        call.caller().send("X?c").expect("[Enter] Nothing");
        EXPECT_FALSE(std::filesystem::exists(board.path("NODE1/LEFTOVER.TXT")));
        std::string offered;
        std::string others;
        // Sorts the three choices by whether the menu shows them. The ones left out are pressed
        // next and must have no effect before Enter leaves the menu.
        for (const std::string kind : {"T", "D", "A"}) {
            (call.caller().screen().shows("\n[" + kind + "] ") ? offered : others) += kind;
        }
        EXPECT_EQ(offered, expected);
        call.press(others + "\r");
        EXPECT_THAT(call.caller().text(), Not(HasSubstr("no attached files")));
    }

    board.configure({{"download_level", "3"}});
    Browse call(board);
    // At this level there is nothing to offer for a record without attached files, so the message
    // comes in place of the menu.
    call.caller().send("X").expect("no attached files");
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("[A]ll records")));
}

}  // namespace
}  // namespace test
