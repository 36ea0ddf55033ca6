// Typing values, whole records and single fields.

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

using Editing = ManagerTest;

struct Edit {
    const char* name;
    Field field;
    std::string before;
    std::string keys;
    std::string box;  // as the screen shows it before Enter
    std::string after;
};

const Field text{"F", 'C', 6};
const Field wide{"F", 'C', 59};
const Field amount{"F", 'N', 8, 2};
const Field count{"F", 'N', 3};
const Field date{"F", 'D', 8};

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
    {"DateTakesTwoSeparators", date, "19991231", key::alt_del + "1x2/25//93", "[12/25/93]",
     "19931225"},
    {"ErasedSeparatorCanBeTypedAgain", date, "19991231",
     key::alt_del + "12/2/" + key::backspace + "5/93", "[12/25/93]", "19931225"},
    {"DateIsOvertyped", date, "19991231", "01/02/", "[01/02/99]", "19990102"},
    {"UntouchedDateKeepsItsCentury", date, "18301225", "", "[12/25/30]", "18301225"},
};

class FieldEdit : public ManagerTest, public testing::WithParamInterface<Edit> {};

TEST_P(FieldEdit, StoresWhatTheBoxShows) {
    const Edit& edit = GetParam();
    given({edit.field}, {{edit.before}});
    Zornal& zornal = view_record().type("1\r" + edit.keys).sees("F : " + edit.box);
    EXPECT_EQ(zornal.type("\r").quit(), 0);
    EXPECT_EQ(stored(), Rows{{edit.after}});
}

INSTANTIATE_TEST_SUITE_P(Keys, FieldEdit, testing::ValuesIn(edits),
                         [](const auto& instance) { return instance.param.name; });

TEST_F(Editing, TheTypedNumberChoosesTheField) {
    given({{"NAME"}, {"OWES", 'N', 8, 2}}, {{"Ada", "1.00"}});
    Zornal& zornal = view_record();
    zornal.type("1" + key::backspace + "9\r").sees(R"(
Field Type:Numeric  Length:8  Decimal Place:2
Field Edit Mode : (Use ARROWS/HOME/END/INSERT/DELETE/ALT-DELETE/BACKSPACE Keys)
[  2]       OWES : [1.00    ])");
    zornal.type("\r12\r").sees("Field Type:Character  Length:10\n");
}

TEST_F(Editing, AnInvalidDateIsNeverStored) {
    given({{"BORN", 'D', 8}}, {{"19991231"}});
    Zornal& zornal = view_record();
    zornal.type("1\r02/30\r").sees("*** ERROR - Invalid Date - Try Using MM/DD/YY format ***");
    zornal.type(" a\r").sees("*** ERROR *** Invalid date format.  Try MM/DD/YY format : [");

    EXPECT_EQ(zornal.type("12/25/93\r").sees("#2 of 2").quit(), 0);
    EXPECT_EQ(stored(), (Rows{{"19991231"}, {"19931225"}}));
}

TEST_F(Editing, ReEntersTheCurrentRecordOnlyAfterAYes) {
    given({{"NAME"}, {"NOTES", 'M'}}, {{"Ada", "old"}, {"Alan", "other"}});
    Zornal& zornal = browse().type("e").sees("EDIT THIS RECORD? (Y/N)");
    zornal.type("qey").sees("*** Editing Record 1 ***").sees("NAME : [          ]");
    zornal.type("Grace\rnew" + key::escape).sees("[1] ║ Grace");

    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(stored(), (Rows{{"Grace", "new"}, {"Alan", "other"}}));
}

TEST_F(Editing, KeepsWhatSomebodyElseChangedDuringTheTyping) {
    given({{"NAME"}, {"TOWN"}}, {{"Ada", "London"}});
    Zornal& zornal = view_record().type("1\rEve").sees("[Eve ");

    Zornal other(directory, {zornal_program, "t"});
    EXPECT_EQ(other.type(" b2\rLisbon\rdaAlan\rWilmslow\r").quit(), 0);

    EXPECT_EQ(zornal.type("\r").sees("#1 of 2").quit(), 0);
    EXPECT_EQ(stored(Records::deleted), (Rows{{"Eve", "Lisbon"}}));
    EXPECT_EQ(stored(), (Rows{{"Alan", "Wilmslow"}}));
}

TEST_F(Editing, AFailedWriteIsShownUntilAKeyIsPressed) {
    given({{"NAME"}}, Rows(100, {"Ada"}));
    Zornal& zornal = view_record_on_full_disk().type("j100\r");

    for (const char* command : {"d", "u", "1\rEve\r"}) {
        zornal.type(command).sees("\n*** ERROR - ").sees("*** Press Any Key to Continue ***");
        zornal.type("q").sees("[Q]uit :\n\n\n\n\n\n\n");
    }
    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(stored(), Rows(100, {"Ada"}));
}

TEST_F(Editing, AFailedMemoWriteLeavesTheRecordAsItWas) {
    given({{"NOTES", 'M'}, {"BORN", 'D', 8}}, {{"old", "19991231"}});
    const std::string before = files();
    Zornal& zornal = view_record_on_full_disk();
    zornal.type("1\rnew" + key::escape).sees("\n*** ERROR - ").sees("*** Press Any Key");

    // The date that follows must not make the program forget the failure.
    zornal.type(" anew" + key::escape).sees("BORN : [").type("12/25/93\r");
    EXPECT_GT(zornal.finish(), 1);
    EXPECT_THAT(zornal.screen().text(), testing::HasSubstr("*** ERROR - "));
    EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace test
