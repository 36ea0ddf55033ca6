// Typing values, whole records and single fields.

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

using Editing = ManagerTest;

// One row of the table below: a field with a stored value, the keys typed into its box, and what
// must then be shown and stored.
struct Edit {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    Field field;
    std::string before;
    // Typed once the box is open; the test adds the Enter that stores the value.
    std::string keys;
    std::string box;  // as the screen shows it before Enter
    // As stored() gives it, which keeps blanks in front of a value but not those behind it.
    std::string after;
};

const Field text{"F", 'C', 6};
// Too wide for a box: the program takes it as a plain line, in which the arrow keys do nothing.
const Field wide{"F", 'C', 59};
// Eight characters with two places leave five digits before the point.
const Field amount{"F", 'N', 8, 2};
const Field count{"F", 'N', 3};
const Field date{"F", 'D', 8};
const Field flag{"F", 'L', 1};
// 19 is the greatest length that the program allows a number when it creates a table.
const Field long_count{"F", 'N', 19};

// Typing replaces what is under the cursor unless Insert was pressed, and keys that do not fit are
// dropped. "-1.5-.678" in a field with two places loses the second minus, the second point, the 7
// and the 8, which leaves -1.56. After 12345 the point comes by itself, and Backspace takes it
// together with the 5. In the stored 19930231, three steps to the right and 11 replace the 3 and
// the 0, which gives 19911231, a real date.
const Edit edits[] = {
    {"Overwrites", text, "abcd", key::right + "X", "[aXcd  ]", "aXcd"},
    {"StopsAtTheEnd", text, "", "1234567", "[123456]", "123456"},
    {"InsertPushesTheLastCellOut", text, "abcdef", key::insert + "XY", "[XYabcd]", "XYabcd"},
    {"EndAndHome", text, "ab", key::end + "c" + key::home + key::del, "[bc    ]", "bc"},
    {"EndStaysInsideAFullBox", text, "abcdef", key::end + "X", "[abcdeX]", "abcdeX"},
    {"BackspaceClosesUp", text, "abcd", key::end + key::left + key::backspace, "[abd   ]", "abd"},
    {"WideFieldHasNoBoxOrArrows", wide, "old", "ab" + key::left + "cd" + key::backspace, "abc\n",
     "abc"},
    {"PointComesByItself", amount, "", "12345678", "[12345.67]", "12345.67"},
    {"BackspaceTakesThatPointAndItsDigit", amount, "", "12345" + key::backspace, "[1234    ]",
     "1234"},
    {"TypedPointLimitsTheDecimals", amount, "", "-1.5-.678", "[-1.56   ]", "-1.56"},
    {"ArrowsStepOverThePoint", amount, "1.25", key::right + "7" + key::left + key::left + "9",
     "[9.75    ]", "9.75"},
    {"ClearedNumberTakesANewPoint", amount, "12.50", key::alt_del + "3.25", "[3.25    ]", "3.25"},
    {"WholeNumberTakesDigitsOnly", count, "", "-4.x2", "[42 ]", "42"},
    {"MinusOnlyInFront", amount, "", "1-2-3", "[123     ]", "123"},
    {"OneMinus", amount, "", "--1", "[-1      ]", "-1"},
    {"NothingBeforeTheMinus", amount, "-5", key::insert + "3", "[-5      ]", "-5"},
    {"NoGapInsideANumber", amount, "", "1" + key::right + "2", "[1       ]", "1"},
    {"NoPointBehindAGap", amount, "", "12" + times(3, key::right) + "4", "[12      ]", "12"},
    {"NoDigitIsBlank", amount, "", "-.", "[-.      ]", ""},
    {"ZerosPastThePlacesAreDropped",
     {"F", 'N', 6, 2},
     "12.50",
     key::end + "0",
     "[12.500]",
     "12.50"},
    {"FloatIsANumber",
     {"F", 'F', 10, 2},
     "1.50",
     "x-y" + key::alt_del + "-2",
     "[-2        ]",
     "-2"},
    {"RightAlignedNumberIsEditedAsItsValue", long_count, std::string(17, ' ') + "87", "7",
     "[77                 ]", "77"},
    {"NumberThatIsNoneTakesKeysOnceCleared", long_count, "7                87",
     "1" + key::alt_del + "5", "[5                  ]", "5"},
    {"LogicalTakesItsLettersOnly", flag, "T", "x1 n", "[N]", "N"},
    {"LogicalIsStoredUpperCase", flag, "T", "?" + key::backspace + "y", "[Y]", "Y"},
    {"LogicalMayBeBlank", flag, "T", key::alt_del, "[ ]", ""},
    {"DateTakesTwoSeparators", date, "19991231", key::alt_del + "1#2/25//93",
     "[12/25/93          ]", "19931225"},
    {"ErasedSeparatorCanBeTypedAgain", date, "19991231",
     key::alt_del + "12/2/" + key::backspace + "5/93", "[12/25/93          ]", "19931225"},
    {"DateIsOvertyped", date, "19991231", "01/02/", "[01/02/99          ]", "19990102"},
    {"UntouchedDateKeepsItsCentury", date, "18301225", "", "[12/25/30          ]", "18301225"},
    {"DateWithTheCentury", date, "19991231", key::alt_del + "25.12.1993", "[25.12.1993        ]",
     "19931225"},
    {"LongestDateFits", date, "19991231", key::alt_del + "September 25, 1993",
     "[September 25, 1993]", "19930925"},
    {"DateMendedAfterACut", date, "19991231",
     key::alt_del + "September 25, 19934" + key::backspace + "3", "[September 25, 1993]",
     "19930925"},
    // A date that is none is edited as it is stored, with the kit's word beside the box.
    {"DateThatIsNoneIsEditedAsStored", date, "19930231", times(3, key::right) + "11",
     "[19911231          ] ERROR - Invalid date", "19911231"},
    {"BlankDateIsTypedInTheBox", date, "", "03/11/95", "[03/11/95          ] ERROR - Invalid date",
     "19950311"},
};

class FieldEdit : public ManagerTest, public testing::WithParamInterface<Edit> {};

// Looking at the box before Enter separates a fault in the editing from one in the storing.
TEST_P(FieldEdit, StoresWhatTheBoxShows) {
    const Edit& edit = GetParam();
    given({edit.field}, {{edit.before}});
    // The 1 and Enter open the first and only field.
    Zornal& zornal = view_record().type("1\r" + edit.keys).sees("F : " + edit.box);
    EXPECT_EQ(zornal.type("\r").quit(), 0);
    EXPECT_EQ(stored(), Rows{{edit.after}});
}

INSTANTIATE_TEST_SUITE_P(Keys, FieldEdit, testing::ValuesIn(edits),
                         [](const auto& instance) { return instance.param.name; });

// The records as values of Python, which python3-dbfread refuses to make from a value that is none.
std::string values_in(const Scratch& directory, const std::string& table = "T.DBF") {
    // The table's name is an argument because the tables made with Perl are called t.dbf, in small
    // letters, and those from given() T.DBF.
    return output_of({"/usr/bin/python3", "-c",
                      "import sys, dbfread\n"
                      "for record in dbfread.DBF(sys.argv[1]):\n"
                      "    print(*record.values())",
                      table},
                     directory.path());
}

TEST_F(Editing, EditsTheNumbersThatOtherProgramsAlignRight) {
    output_of({"perl", "-MXBase", "-e",
               "XBase->create(name => 't.dbf', field_names => ['COUNT', 'PRICE'],"
               "    field_types => ['N', 'N'], field_lengths => [19, 9],"
               "    field_decimals => [0, 3])->set_record(0, 87, 1.5) or die XBase->errstr"},
              directory.path());
    // The test means something only if the numbers really stand at the right: 17 blanks and 87
    // fill 19 characters, and 1.500 has 4 blanks before it in its 9.
    ASSERT_THAT(directory.read("t.dbf"), testing::HasSubstr(std::string(17, ' ') + "87    1.500"));

    // The box shows the value from its first cell on, without the blanks, so the 7 typed next
    // replaces the 8 and makes 77.
    Zornal& zornal = view_record().type("1\r").sees("COUNT : [87                 ]");
    zornal.type("7\r2\r").sees("PRICE : [1.500    ]").type("2\r").sees("[  2]      PRICE : 2.500");
    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(values_in(directory, "t.dbf"), "77 2.5\n");
}

TEST_F(Editing, RecordEntryStoresNumbersAndLogicalsThatEveryReaderTakes) {
    given({{"A", 'N', 8, 2},
           {"B", 'N', 8, 2},
           {"C", 'N', 8, 2},
           {"D", 'N', 8, 2},
           {"E", 'L', 1},
           {"F", 'L', 1}},
          {});
    Zornal& zornal = start().sees("There are NO RECORDS in this database.");
    // Refused keys leave 123, 5 and -1 in the first three fields. A lone point has no digit and is
    // stored as blank, x and 9 are not letters of a logical, and t is stored as true.
    zornal.type("y1-2-3\r5-\r--1\r.\rx9\rt\r").sees("PRESS ANY KEY");
    EXPECT_EQ(zornal.type(" ").quit(), 0);
    // The first number prints as 123 and not 123.0, since it is stored without a point although
    // the field has two places.
    EXPECT_EQ(values_in(directory), "123 5 -1 None None True\n");
}

TEST_F(Editing, RecordEntryTakesEveryFormOfDate) {
    const std::vector<std::string> forms = {
        "12/25/93",    "12/25/1993",   "12-25-93",           "19931225",  "12-25-1993",
        "1993-12-25",  "1993/12/25",   "25.12.1993",         "25-Dec-93", "25-Dec-1993",
        "25 Dec 1993", "Dec 25, 1993", "September 25, 1993", "93.12.25",  "1993.12.25"};
    std::vector<Field> fields;
    for (std::size_t i = 1; i <= forms.size(); ++i)
        fields.push_back({"D" + std::to_string(i), 'D', 8});
    // One record has to exist already, because an empty table opens with a question of its own
    // instead of the browse page.
    given(fields, {{"19991231"}});

    Zornal& zornal = browse().type("a").sees("D1 : [");
    // These 19 characters are one more than the longest date takes. Cutting them to 18 would give
    // a valid date that nobody typed, so the field is asked again.
    zornal.type("September 25, 19934\r").sees("Invalid date format.  Try MM/DD/YY format : [");
    for (const std::string& form : forms) zornal.type(form + "\r");
    EXPECT_EQ(zornal.sees("[2] ║").quit(), 0);

    std::string dates;
    // The September form names another month; the other fourteen all mean the same day in
    // December.
    for (const std::string& form : forms)
        dates += form.starts_with("Sep") ? " 1993-09-25" : " 1993-12-25";
    // The first line of the output is the record that was there before, so only the end is
    // compared, without the blank that leads the list.
    EXPECT_THAT(values_in(directory), testing::EndsWith(dates.substr(1) + "\n"));
}

// The record view shows a year in two digits, which would read as another century.
TEST_F(Editing, AFieldEditKeepsTheCenturyOfADate) {
    given({{"SENT", 'D', 8}, {"DUE", 'D', 8}, {"NEXT", 'D', 8}},
          {{"19450310", "18301225", "19450310"}});
    Zornal& zornal = view_record().type("1\r").sees("SENT : [03/10/45          ]");
    // Three steps to the right pass "03/", and 11 replaces the day. The year in the box is still
    // the stored one, so 45 stays 1945.
    zornal.type(times(3, key::right) + "11\r").sees("SENT : 03/11/45");
    // The fourth step passes the 2 of the day as well, so the 1 replaces the 5: 12/25/30 becomes
    // 12/21/30, still in 1830.
    zornal.type("2\r" + times(4, key::right) + "1\r").sees("DUE : 12/21/30");
    // Here the box is cleared and a new year typed, and 46 is read as 2046, not in the century of
    // the old value.
    zornal.type("3\r" + key::alt_del + "03/11/46\r").sees("NEXT : 03/11/46");
    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(values_in(directory), "1945-03-11 1830-12-21 2046-03-11\n");
}

TEST_F(Editing, ADateThatDidNotFitIsNeverStored) {
    given({{"BORN", 'D', 8}}, {{"19991231"}});
    // The box holds 18 characters, so the final 4 is lost and what remains looks like a valid
    // date. Enter must still refuse it, because a typed key is missing. The row
    // DateMendedAfterACut shows the way out: Backspace and the right digit again.
    Zornal& zornal = view_record().type("1\r" + key::alt_del + "September 25, 19934");
    zornal.sees("BORN : [September 25, 1993]").type("\r").sees("*** ERROR - Invalid Date");
    // The blank only dismisses the error, after which the field must hold its old date.
    EXPECT_EQ(zornal.type(" ").sees("[Q]uit :").quit(), 0);
    EXPECT_EQ(stored(), Rows{{"19991231"}});
}

// As other programs write them: a blank date, and one that is none. Enter alone leaves each as it
// is, and so does a day that is none in the century of the stored year.
TEST_F(Editing, ADateThatIsNoDateLeavesTheFieldByteForByte) {
    // The undef gives a blank date. 1900 and 2100 were chosen because they are not leap years,
    // while 2000, which the same two digits could mean, is one.
    output_of(
        {"perl", "-MXBase", "-e",
         "XBase->create(name => 't.dbf', field_names => ['BORN', 'DUE', 'SENT', 'PAID', 'NEXT'],"
         "    field_types => ['D', 'D', 'D', 'D', 'D'], field_lengths => [8, 8, 8, 8, 8],"
         "    field_decimals => [0, 0, 0, 0, 0])"
         "->set_record(0, undef, '19930231', '19000228', '21000228', '19000301')"
         "    or die XBase->errstr"},
        directory.path());
    const std::string before = directory.read("t.dbf");
    struct Case {
        std::string field, keys, box;
    };
    Zornal& zornal = view_record();
    // Fields 1 and 2 get Enter alone, and even that reports the bad date. In the others the box
    // comes to read 02/29/00, which would be valid in 2000 but not in the stored 1900 or 2100.
    for (const auto& [field, keys, box] : {
             Case{"1", "", "BORN : [                  ] ERROR - Invalid date"},
             Case{"2", "", "DUE : [19930231          ] ERROR - Invalid date"},
             Case{"3", times(3, key::right) + "29", "SENT : [02/29/00          ]"},
             Case{"4", times(3, key::right) + "29", "PAID : [02/29/00          ]"},
             Case{"5", "02/29", "NEXT : [02/29/00          ]"},
         }) {
        zornal.type(field + "\r" + keys).sees(box).type("\r").sees("*** ERROR - Invalid Date");
        // The error waits for a key, and the menu has to be back before the next field's number is
        // typed.
        zornal.type(" ").sees("[Q]uit :");
    }
    EXPECT_EQ(zornal.quit(), 0);
    // The whole file is compared, header included, so a refused edit may not even renew the date
    // of the last change.
    EXPECT_EQ(directory.read("t.dbf"), before);
}

// Enter before any key that changes the box leaves the field as it was, byte for byte and without a
// word, also where the box could not give the value back: a number that another program wrote
// with an exponent, shown written out where that fits and as it is stored where not, or right-
// aligned; a logical that is none. A date is judged as ever.
TEST_F(Editing, AFieldLeftAsItWasStaysByteForByte) {
    // Each value fills its field to the last byte or is padded in front, in a way that writing the
    // box back would alter: 1.5E3 would become 1500.00.
    given({{"RATE", 'F', 8, 2},
           {"PRICE", 'N', 6, 2},
           {"BIG", 'F', 8, 2},
           {"COST", 'N', 8, 2},
           {"PAID", 'L', 1}},
          {{"   1.5E3", " 1.5E2", "  1.5E15", "    1.50", "x"}});
    const std::string before = directory.read("T.DBF");
    Zornal& zornal = view_record();
    // 1.5E15 written out needs more than the 8 characters of its field, so its box shows the
    // exponent.
    for (const auto& [field, box] : {
             std::pair{"1", "RATE : [1500.00 ]"},
             std::pair{"2", "PRICE : [150.00]"},
             std::pair{"3", "BIG : [1.5E15  ]"},
             std::pair{"4", "COST : [1.50    ]"},
             std::pair{"5", "PAID : [x]"},
         }) {
        // End and Home move the cursor but do not change the box, so Enter after them still counts
        // as leaving the field alone.
        zornal.type(std::string(field) + "\r" + key::end + key::home).sees(box).type("\r");
        zornal.sees("[Q]uit :");
    }
    // The 2 replaces the 1 of 1500.00. Once the box has changed, the value is stored as the box
    // shows it, without the exponent.
    EXPECT_EQ(zornal.type("1\r2").sees("RATE : [2500.00 ]").type("\r").quit(), 0);
    // The search covers all the output of the run, so an error that flashed by and was painted
    // over would be found.
    EXPECT_THAT(zornal.program().sysop().text(), testing::Not(testing::HasSubstr("*** ERROR")));
    EXPECT_EQ(stored(), (Rows{{"2500.00", " 1.5E2", "  1.5E15", "    1.50", "x"}}));
    std::string rewritten = before;
    // The new value stands at the left and is padded behind to the 8 bytes of the field. The other
    // four fields must keep their bytes although their record was written.
    rewritten.replace(before.find("   1.5E3"), 8, "2500.00 ");
    constexpr std::size_t past_the_date = 4;  // the header's date of the last change
    EXPECT_EQ(directory.read("T.DBF").substr(past_the_date), rewritten.substr(past_the_date));
}

// As another program wrote them, right-aligned, each within its places until it is typed over.
// One that leaves them is refused as a date that is none is, and the field is left byte for byte.
TEST_F(Editing, ANumberThatDoesNotFitLeavesTheFieldByteForByte) {
    output_of({"perl", "-MXBase", "-e",
               "XBase->create(name => 't.dbf', field_names => ['PRICE', 'WEIGHT', 'RATE', 'TOTAL'],"
               "    field_types => ['N', 'F', 'N', 'N'], field_lengths => [6, 8, 3, 6],"
               "    field_decimals => [2, 3, 2, 2])"
               "->set_record(0, 1.5, -1.25, 0.5, 123.45) or die XBase->errstr"},
              directory.path());
    const std::string before = directory.read("t.dbf");
    // The four fields stand side by side in widths of 6, 8, 3 and 6. The 0.5 is written as .50,
    // since its 3 characters have no room for the zero.
    ASSERT_THAT(before, testing::HasSubstr("  1.50  -1.250.50123.45"));
    struct Case {
        std::string field, keys, box, largest;
    };
    Zornal& zornal = view_record();
    // In the second case the 99 replaces the 1 and the point of 1.50, so four digits stand where
    // three fit. In the fourth the 1 replaces the point of .50. In the last the inserted 9 pushes
    // the 5 out of the box and leaves 9123.4.
    for (const auto& [field, keys, box, largest] : {
             Case{"1", key::end + "9", "PRICE : [1.509 ]", "999.99"},
             Case{"1", "99", "PRICE : [9950  ]", "999.99"},
             Case{"2", key::end + "99", "WEIGHT : [-1.25099]", "9999.999"},
             Case{"3", "1", "RATE : [150]", ".99"},
             Case{"4", key::insert + "9", "TOTAL : [9123.4]", "999.99"},
         }) {
        zornal.type(field + "\r" + keys).sees(box).type("\r");
        // The largest number has as many nines before the point as the width leaves after the
        // places and the point: 6 - 2 - 1 = 3 for PRICE.
        zornal.sees("*** ERROR - Too Many Digits - Try No More Than " + largest + " ***");
        zornal.type(" ").sees("[Q]uit :");
    }
    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(directory.read("t.dbf"), before);
    EXPECT_EQ(values_in(directory, "t.dbf"), "1.5 -1.25 0.5 123.45\n");
}

// Insert mode can push a digit before the point of a number typed afresh. The field is asked again
// on a line of its own, where even a wide box fits.
TEST_F(Editing, RecordEntryAsksAgainForANumberThatDoesNotFit) {
    given({{"PRICE", 'N', 6, 2}, {"WEIGHT", 'F', 20, 3}, {"ITEM"}}, {});
    // 123.45 fills the 6 characters; the 9 inserted in front pushes the 5 out and leaves 9123.4, a
    // digit too many before the point.
    const std::string pushed = "123.45" + key::home + key::insert + "9\r";
    // The text goes on into the next line, so it also checks that the new box is empty and not
    // filled with the refused number.
    const std::string again =
        "Too many digits.  Try no more than 999.99\n[  1]      PRICE : [      ]";
    Zornal& zornal = start().sees("There are NO RECORDS in this database.");
    zornal.type("y" + pushed).sees(again).type("12.5\r");
    // The point comes by itself after 16 digits, so the 19 digits fill all 20 characters before
    // the 9 is pushed in.
    zornal.type("1234567890123456789" + key::home + key::insert + "9\r")
        .sees("Try no more than 9999999999999999.999\n[  2]     WEIGHT : [" + std::string(20, ' ') +
              "]");
    zornal.type("-2\rBolt\r").sees("PRESS ANY KEY");
    // Entering an existing record again goes through the same questions, so the same refusal is
    // checked there too.
    zornal.type(" e").sees("EDIT THIS RECORD? (Y/N)").type("y" + pushed).sees(again);
    // Enter alone at WEIGHT leaves it blank, which replaces the -2 entered before and reads as
    // None.
    EXPECT_EQ(zornal.type("7\r\rNut\r").sees("[1] ║ 7 ").quit(), 0);
    EXPECT_EQ(values_in(directory), "7 None Nut\n");
}

TEST_F(Editing, ARefusedKeyRingsTheBell) {
    given({{"OWES", 'N', 8, 2}, {"PAID", 'L', 1}}, {{"", "T"}});
    Zornal& zornal = view_record();
    Peer& sysop = zornal.program().sysop();
    // Counts over all that was received so far, once the output has come to rest. Only differences
    // mean anything, as the start of the program may have rung as well.
    const auto bells = [&] { return std::ranges::count(sysop.settle().received(), '\a'); };

    const auto before = bells();
    // The minus is refused because a digit stands before it, and that is the one bell expected.
    zornal.type("1\r5-").sees("OWES : [5       ]");
    EXPECT_EQ(bells(), before + 1);
    zornal.type("\r2\rx").sees("PAID : [T]");
    EXPECT_EQ(bells(), before + 2);

    EXPECT_EQ(zornal.type("\r").quit(), 0);
    EXPECT_EQ(stored(), (Rows{{"5", "T"}}));
}

TEST_F(Editing, TheTypedNumberChoosesTheField) {
    given({{"NAME"}, {"OWES", 'N', 8, 2}}, {{"Ada", "1.00"}});
    Zornal& zornal = view_record();
    // Backspace takes the 1 back, so the number is 9; with only two fields it opens the last one.
    zornal.type("1" + key::backspace + "9\r").sees(R"(
Field Type:Numeric  Length:8  Decimal Place:2
Field Edit Mode : (Use ARROWS/HOME/END/INSERT/DELETE/ALT-DELETE/BACKSPACE Keys)
[  2]       OWES : [1.00    ])");
    // Of 12 the first digit decides, and NAME, field 1, is opened.
    zornal.type("\r12\r").sees("Field Type:Character  Length:10\n");
}

// A float's type has no word here, but its decimals bound what may be typed into it.
TEST_F(Editing, AFloatFieldShowsItsDecimals) {
    given({{"WEIGHT", 'F', 8, 3}}, {{"-1.250"}});
    Zornal& zornal = view_record().type("1\r");
    // The missing word leaves two blanks between the colon and the length.
    zornal.sees("Field Type:  Length:8  Decimal Place:3\n");
    EXPECT_EQ(zornal.type("\r").quit(), 0);
    EXPECT_EQ(stored(), Rows{{"-1.250"}});
}

TEST_F(Editing, AnInvalidDateIsNeverStored) {
    given({{"BORN", 'D', 8}}, {{"19991231"}});
    Zornal& zornal = view_record();
    // The box shows 12/31/99, and the keys replace month and day, which gives February 30 of 1999.
    zornal.type("1\r02/30\r").sees("*** ERROR - Invalid Date - Try Using MM/DD/YY format ***");
    // When a new record is entered, a date left empty is refused as well, and the question comes
    // back on the spot.
    zornal.type(" a\r").sees("*** ERROR *** Invalid date format.  Try MM/DD/YY format : [");

    EXPECT_EQ(zornal.type("12/25/93\r").sees("#2 of 2").quit(), 0);
    EXPECT_EQ(stored(), (Rows{{"19991231"}, {"19931225"}}));
}

TEST_F(Editing, ReEntersTheCurrentRecordOnlyAfterAYes) {
    given({{"NAME"}, {"NOTES", 'M'}}, {{"Ada", "old"}, {"Alan", "other"}});
    Zornal& zornal = browse().type("e").sees("EDIT THIS RECORD? (Y/N)");
    // At this question q is a no and does not leave the program, so e can ask again and y accept.
    // The name then starts from an empty box.
    zornal.type("qey").sees("*** Editing Record 1 ***").sees("NAME : [          ]");
    zornal.type("Grace\rnew" + key::escape).sees("[1] ║ Grace");

    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(stored(), (Rows{{"Grace", "new"}, {"Alan", "other"}}));
}

TEST_F(Editing, KeepsWhatSomebodyElseChangedDuringTheTyping) {
    given({{"NAME"}, {"TOWN"}}, {{"Ada", "London"}});
    // The box is now open with a typed name that is not stored yet, and the record it came from
    // was read before the other program's changes.
    Zornal& zornal = view_record().type("1\rEve").sees("[Eve ");

    Zornal other(directory, {zornal_program, "t"});
    // The second program waits for no screen: it types Lisbon into field 2, marks the record as
    // deleted, adds Alan, and has ended before the first one stores.
    EXPECT_EQ(other.type(" b2\rLisbon\rdaAlan\rWilmslow\r").quit(), 0);

    // Enter may write the name alone. Writing back the whole record as it was first read would
    // bring London back and take the deletion mark away.
    EXPECT_EQ(zornal.type("\r").sees("#1 of 2").quit(), 0);
    EXPECT_EQ(stored(Records::deleted), (Rows{{"Eve", "Lisbon"}}));
    EXPECT_EQ(stored(), (Rows{{"Alan", "Wilmslow"}}));
}

TEST_F(Editing, AFailedWriteIsShownUntilAKeyIsPressed) {
    // The header takes 65 bytes and each record 11, so record 100 starts at byte 65 + 99 * 11 =
    // 1154, beyond the 512 that the program may write. given() writes the table outside that
    // limit.
    given({{"NAME"}}, Rows(100, {"Ada"}));
    Zornal& zornal = view_record_on_full_disk().type("j100\r");

    for (const char* command : {"d", "u", "1\rEve\r"}) {
        zornal.type(command).sees("\n*** ERROR - ").sees("*** Press Any Key to Continue ***");
        // The q only dismisses the error and must not quit. The empty lines below the menu show
        // that the message has been wiped away.
        zornal.type("q").sees("[Q]uit :\n\n\n\n\n\n\n");
    }
    // Failed writes that were shown to the user and dismissed do not change the status of the run.
    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(stored(), Rows(100, {"Ada"}));
}

TEST_F(Editing, AFailedMemoWriteLeavesTheRecordAsItWas) {
    given({{"NOTES", 'M'}, {"BORN", 'D', 8}}, {{"old", "19991231"}});
    const std::string before = files();
    Zornal& zornal = view_record_on_full_disk();
    // The memo is written beyond the first 512 bytes of its file, so this write fails while the
    // small table could still be written.
    zornal.type("1\rnew" + key::escape).sees("\n*** ERROR - ").sees("*** Press Any Key");

    // The date that follows must not make the program forget the failure.
    zornal.type(" anew" + key::escape).sees("BORN : [").type("12/25/93\r");
    // Unlike a failed edit of one field, a failed entry of a new record ends the run, with an
    // error status.
    EXPECT_GT(zornal.finish(), 1);
    EXPECT_THAT(zornal.screen().text(), testing::HasSubstr("*** ERROR - "));
    // Neither a reference to a memo that was not written nor a half-entered record may be left in
    // the table.
    EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace test
