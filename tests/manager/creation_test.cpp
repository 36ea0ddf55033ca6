// Creating a table by question and answer.

#include <csignal>

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The scratch directory starts without a table, so the program opens with its offer to create one.
// Answers are typed ahead in long strings, and the result is then read back from the files on
// disk.
class Creation : public ManagerTest {
protected:
    // To the first field's name, for a table that is not there.
    Zornal& define(int field_count) {
        // The y accepts the offer, Enter ends the count, and the last blank passes the notice of
        // how many fields will be asked for: define(16) types y, 16, Enter, blank.
        return start().sees("create this file").type("y" + std::to_string(field_count) + "\r ");
    }

    // The layout as an outside tool reads it: name, type, length and decimals of each field.
    std::string layout() const {
        // dbfread parses the header by itself, so a mistake in the program's own reading cannot
        // hide one in its writing.
        return output_of({"/usr/bin/python3", "-c",
                          "import dbfread\n"
                          "for f in dbfread.DBF('T.DBF').fields:\n"
                          "    print(f.name, f.type, f.length, f.decimal_count)"},
                         directory.path());
    }
};

TEST_F(Creation, MakesATableOfAllFiveTypesAndTakesItsFirstRecord) {
    // Without a name on the command line the program asks for one, which the t in the next keys
    // answers.
    Zornal& zornal = start({}).sees("create a new database? (Y/N)");
    EXPECT_EQ(zornal.colour_of("**** Zornal ****"), "bright cyan");
    EXPECT_EQ(zornal.colour_of("Version 1.09≈"), "bright red");
    EXPECT_EQ(zornal.colour_of("dBase III compatible Database Utility."), "bright magenta");

    zornal.type("yt\r5\r").sees("*** You Will be asked this for 5 fields ***");
    // Of these four fields, the date and the logical go straight from type to confirmation, and
    // the number alone is asked for places. 20 + 8 + 1 + 8 makes 37 bytes, and 4000 - 37 leaves
    // 3963.
    zornal.type(" name\rc\r20\ryborn\rD\rymember\rl\ryowes\rn\r8\r2\r");
    zornal.sees(R"(Ok, this is what you told me you want Field #4 to be.


       Field Name   = owes
             Type   = n
             Length = 8
             Places = 2
      Record Length = 37 of 4000, with 3963 available.


Is this field information correct? (Y/N))");
    zornal.type("ynotes\rm\r").sees("Record Length = 47");
    // The memo file exists once the memo type is given, while the field is unconfirmed and the
    // table itself is not there yet.
    EXPECT_THAT(directory.list(), ElementsAre("T.DBT"));

    zornal.type("y").sees("Field [  4] - Name:owes        Type:N  Length:8    Decpl:2\n");
    zornal.type(" ").sees("Creating .DBF file T.DBF ... File Successfully created.");
    // This y goes on into the new table; the n typed here by other tests ends the run with status
    // 0.
    zornal.type("y").sees("There are NO RECORDS in this database.");
    // Enter inside a memo is a line break, stored as CR and LF, so it takes Escape to end the
    // text.
    zornal.type("yAda\r18151210\rT\r12.5\rfirst\rsecond" + key::escape).sees("PRESS ANY KEY");
    zornal.type(" ").sees("[1] ║ Ada                  │ 18151210 │ T │ 12.5     │ 1          │");

    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(layout(), "NAME C 20 0\nBORN D 8 0\nMEMBER L 1 0\nOWES N 8 2\nNOTES M 10 0\n");
    EXPECT_EQ(stored(), (Rows{{"Ada", "18151210", "T", "12.5", "first\r\nsecond"}}));
}

TEST_F(Creation, AsksAgainAfterEveryImpossibleAnswer) {
    Zornal& zornal = start({}).sees("(Y/N)");
    // No name, another extension and nine characters are each turned down before t.dbf is taken.
    zornal.type("y\rt.txt\rninechars\rt.dbf\r");
    zornal.type("129\r3\r ");
    // A name ends at its first blank: " x" counts as empty and "two words" becomes TWO. Then x is
    // no type, and 0 and 255 lie just outside the lengths that a character field may have.
    zornal.type("\r x\rtwo words\rx\rc\r0\r255\r254\ry");
    zornal.type("big\rn\r10\r2\rn");  // turned down at the confirmation
    // Length 20 is one too many for a number. In 3 characters, 2 places would leave no room for a
    // digit before the point, so 1 is taken. The record is then 254 + 3 = 257 bytes.
    zornal.type("small\rn\r20\r3\r2\r1\r").sees("Record Length = 257 of 4000");
    zornal.type("ytiny\rn\r2\r").sees("*** No Decimal Places allowed");

    EXPECT_EQ(zornal.type(" y n").finish(), 0);
    EXPECT_EQ(layout(), "TWO C 254 0\nSMALL N 3 1\nTINY N 2 0\n");
}

TEST_F(Creation, KeepsTheRecordWithin4000Bytes) {
    Zornal& zornal = define(16);
    for (int field = 1; field <= 12; ++field) {
        zornal.type("f" + std::to_string(field) + "\rc\r250\r");
        // The text is matched across the lines, so no warning may stand between the size and the
        // question while 1000 bytes are left.
        if (field == 12) zornal.sees("3000 of 4000, with 1000 available.\n\n\nIs this field");
        zornal.type("y");
    }
    zornal.type("g\rc\r250\r").sees("*** Warning *** There is still 4 fields to add.");
    // Fields g, h and i bring the record to 3750 bytes, and 251 more would make 4001. The refused
    // field is asked for again from its name on, and 250 fills the record exactly.
    zornal.type("yh\rc\r250\ryi\rc\r250\ryj\rc\r251\r").sees("exceeded 4000 byte record length");
    zornal.type("j\rc\r250\r").sees("4000 of 4000, with 0 available.\n\n\nIs this field");

    EXPECT_EQ(zornal.type("y n").finish(), 0);
    EXPECT_THAT(layout(), testing::EndsWith("I C 250 0\nJ C 250 0\n"));
}

TEST_F(Creation, AFullRecordEndsTheFieldsWithTheSysopsChoice) {
    const auto fill_the_record = [this] {
        Zornal& zornal = define(18);
        for (int field = 1; field <= 16; ++field) {
            zornal.type("f" + std::to_string(field) + "\rc\r250\ry");
        }
        // A plain return would drop the reference and ask for a copy of the running program.
        return std::ref(
            zornal.sees("*** The record is full: no more fields fit in its 4000 bytes. ***"
                        "\nCreate the table with the 16 fields so far (Y), or give up (N)?"));
    };

    EXPECT_EQ(fill_the_record().get().type("n").finish(), 0);
    EXPECT_THAT(directory.list(), IsEmpty());

    // Giving up left the directory empty, so the same dialogue can run once more. A key that is
    // neither answer repeats the question.
    Zornal& zornal = fill_the_record().get().type("x").sees("give up (N)?\nCreate the table");
    zornal.type("y").sees("Field [ 16] - Name:f16         Type:C  Length:250  Decpl:0\n");
    EXPECT_EQ(zornal.type(" n").finish(), 0);
    EXPECT_THAT(layout(), testing::StartsWith("F1 C 250 0\n"));
    EXPECT_THAT(layout(), testing::EndsWith("F16 C 250 0\n"));
}

TEST_F(Creation, QuittingALongListingStillCreatesTheTable) {
    Zornal& zornal = define(50);
    for (int field = 1; field <= 50; ++field) zornal.type("f" + std::to_string(field) + "\rl\ry");
    // The first page of the list holds 22 fields and the next one 21, which ends it at field 43.
    zornal.sees("Name:f22         Type:L  Length:1    Decpl:0\n*** Pausing");
    zornal.type(" ").sees("Name:f43         Type:L  Length:1    Decpl:0\n*** Pausing");
    // Leaving the list early skips only the rest of the list: field 50, which was never shown,
    // must still be in the file.
    zornal.type("q").sees("[Q]uit ***\n\nAbout to create");

    EXPECT_EQ(zornal.type(" n").finish(), 0);
    EXPECT_THAT(layout(), testing::EndsWith("F50 L 1 0\n"));
}

TEST_F(Creation, ATableThatTheKitRefusesEndsTheRunWithItsStatus) {
    // The dialogue lets a count of 0 through, so the refusal comes when the file is made, and no
    // part of it may stay behind.
    Zornal& zornal = define(0).type(" ").sees("T.DBF ... *** ERROR - ");
    EXPECT_NE(zornal.finish(), 0);
    EXPECT_THAT(directory.list(), IsEmpty());
}

TEST_F(Creation, ReplacesNothingWithoutAYesForEachFile) {
    given({{"NOTES", 'M'}}, {{"precious"}});
    const std::string before = files();

    // Enter alone counts as a no.
    EXPECT_EQ(start({}).type("yt\r").sees("T.DBF already exists").type("\r").finish(), 0);
    // The question about T.DBT comes only when a field of type memo is given, so the y for T.DBF
    // must not have touched anything by then.
    EXPECT_EQ(start({}).type("yt\ry1\r m\rm\r").sees("T.DBT already exists").type("n").finish(), 0);

    // Nor when the dialogue is broken off after both.
    Zornal& zornal = start({}).type("yt\ry1\r m\rm\ry").sees("Is this field information correct?");
    zornal.program().signal(SIGTERM);
    // The files are compared after the program has ended, so that a write during its shutdown
    // would show as well.
    zornal.finish();
    EXPECT_EQ(files(), before);

    EXPECT_EQ(start({}).type("yt\ry1\r m\rm\ryy n").finish(), 0);
    EXPECT_EQ(layout(), "M M 10 0\n");
    // The old memo text must be gone too: the memo file is made anew along with the table.
    EXPECT_THAT(files(), testing::Not(testing::HasSubstr("precious")));
}

}  // namespace
}  // namespace test
