// The field editor: what the caller's screen shows is what the table gets.
#include "tests/door/board.h"
#include "tests/door/entry_support.h"

namespace test {
namespace {

const std::string left = doorway_key(0x4B);
const std::string right = doorway_key(0x4D);
const std::string home = doorway_key(0x47);
const std::string end = doorway_key(0x4F);
const std::string insert = doorway_key(0x52);
const std::string del = doorway_key(0x53);
const std::string ctrl_y = "\x19";

struct Edit {
    std::string name;
    Field field;
    std::string before;
    std::string keys;
    std::string shown;
    std::string stored;
    long bells = 0;
};

const Field word = {"F", 'C', 6};
const Field money = {"F", 'N', 8, 2};
const Field date = {"F", 'D', 8};
const Field logical = {"F", 'L', 1};

const Edit edits[] = {
    {"Overwrites", word, "abcdef", right + "XY", "[aXYdef]", "aXYdef"},
    {"InsertsAndLosesTheLast", word, "abcdef", right + insert + "XY", "[aXYbcd]", "aXYbcd"},
    {"DeletesBothWays", word, "abcde", del + end + left + "\b", "[bce   ]", "bce"},
    {"ClearsAndGoesHome", word, "abcdef", right + ctrl_y + "xyz" + home + "W", "[Wyz   ]", "Wyz"},
    {"RefusesWhenFull", word, "",
     "\t\x7F"
     "1234567",
     "[123456]", "123456", 1},
    {"PlacesThePoint", money, "", "12345678", "[12345.67]", "12345.67", 1},
    {"TypedPointShortensTheField", money, "", "-2.345", "[-2.34   ]", "-2.34", 1},
    {"BackspaceTakesPointAndDigit", money, "", "12345\b", "[1234    ]", "1234"},
    {"StepsOverThePoint", money, "1.25", right + "7" + left + left + "3", "[3.75    ]", "3.75"},
    {"ClearedNumberTakesANewPoint", money, "1.25", ctrl_y + "20.5", "[20.5    ]", "20.5"},
    {"WholeNumberTakesDigitsOnly", {"F", 'N', 4}, "", "-1.x2", "[12  ]", "12", 3},
    {"MinusOnlyInFront", money, "", "-1-2-", "[-12     ]", "-12", 2},
    {"NothingGoesBeforeTheMinus", money, "-1.5", insert + "-3", "[-1.5    ]", "-1.5", 2},
    {"NoGapInANumber", money, "", "12" + right + "3.", "[12      ]", "12", 2},
    {"NoDigitIsNoNumber", money, "", "-.", "[-.      ]", ""},
    {"FloatIsANumber", {"F", 'F', 10, 2}, "", "x-1.5", "[-1.5      ]", "-1.5", 1},
    {"ZerosPastThePlacesAreDropped", {"F", 'N', 6, 2}, "12.50", end + "0", "[12.500]", "12.50"},
    {"NoWholePlaceTakesDecimals", {"F", 'N', 3, 2}, ".50", right + "7", "[.70]", ".70"},
    {"OnePlace", {"F", 'N', 1}, "7", "3", "[3]", "3"},
    {"NoPointBehindAGap", money, "", "12" + right + right + right + "4", "[12      ]", "12", 1},
    {"RightAlignedNumberIsEditedAsItsValue",
     {"F", 'N', 19},
     std::string(17, ' ') + "87",
     "7",
     "[77" + std::string(17, ' ') + "]",
     "77"},
    {"BrokenNumberIsTypedAnew", money, "1-2", "5", "[5       ]", "5"},
    {"LogicalTakesItsLettersOnly", logical, "", "x1y", "[Y]", "Y", 2},
    {"QuestionMarkIsALogical", logical, "T", "?", "[?]", "?"},
    {"BrokenLogicalIsTypedAnew", logical, "x", "t", "[T]", "T"},
    {"BrokenNumberIsShownUntilTypedOver", money, "1-2", "", "[1-2     ]", "1-2"},
    {"NumberWithAnExponentIsEditedWrittenOut",
     {"F", 'F', 8, 2},
     "1.5E3",
     "2",
     "[2500.00 ]",
     "2500.00"},
    {"FourDigitYearIsTypedWhole", date, "", "12/25/1993", "[12/25/1993        ]", "19931225"},
    {"CutAndMendedDateIsStored", date, "", "12/25/1993        7\b", "[12/25/1993        ]",
     "19931225", 1},
    {"UntouchedDateKeepsItsCentury", date, "19300517", end, "[05/17/30          ]", "19300517"},
    {"BlankDateIsTypedAnew", date, "", "05/17/93", "F : [05/17/93          ]", "19930517"},
    {"NulsArePadding", word, {'a', 'b', '\0', '\0'}, end + "c", "[abc   ]", "abc"},
    {"DateIsEditedWithItsCentury", date, "18301225", right + right + right + right + "1",
     "[12/21/30          ]", "18301221"},
    {"LeapDayOfTheStoredCentury", date, "20000228", right + right + right + "29",
     "[02/29/00          ]", "20000229"},
    {"LeapDayWithItsCenturyTyped", date, "19000228", ctrl_y + "02/29/2000", "[02/29/2000        ]",
     "20000229"},
    // A stored date that is none is edited as it is stored, with the kit's word beside it.
    {"DateThatIsNoneIsEditedAsStored", date, "19930231", right + right + right + "11",
     "[19911231          ] ERROR - Invalid date", "19911231"},
    {"FiftyIsFramedAndShown",
     {"F", 'C', 50},
     "Oslo",
     end + "!",
     "[Oslo!" + std::string(45, ' ') + "]",
     "Oslo!"},
    {"FiftyEightHasCursorKeys", {"F", 'C', 58}, "", "abc" + home + "X", ": Xbc", "Xbc"},
    {"UnseenValueIsReplaced",
     {"F", 'C', 55},
     "Copenhagen",
     "slo" + home + insert + "O",
     "Oslo",
     "Oslo"},
    {"UnseenValueIsKept", {"F", 'C', 60}, "Copenhagen", "", "F :", "Copenhagen"},
    {"WideFieldRubsOut", {"F", 'C', 60}, "Copenhagen", "Osla\bo", ": Oslo", "Oslo"},
};

class FieldEditor : public testing::TestWithParam<Edit> {};

TEST_P(FieldEditor, ShowsAndStores) {
    const Edit& edit = GetParam();
    Board board;
    board.serve({edit.field}, {{edit.before}});
    Call call(board);
    Peer& caller = call.command("B").answer("]uit", "1\r").expect("length").expect("F : ");

    caller.send(edit.keys).expect_on_screen(edit.shown).settle();
    EXPECT_THAT(caller.screen().row(caller.screen().cursor().row), testing::EndsWith(edit.shown));
    caller.send("\r").expect("]uit");
    EXPECT_EQ(board.records(), (Rows{{edit.stored}}));
    EXPECT_EQ(std::ranges::count(caller.text(), '\a'), edit.bells);
}

INSTANTIATE_TEST_SUITE_P(, FieldEditor, testing::ValuesIn(edits),
                         [](const auto& test) { return test.param.name; });

// Each is no date, as the box shows it: the field is left as it was, byte for byte.
struct NoDate {
    std::string name;
    std::string before;
    std::string keys;
    std::string shown;
};

const NoDate no_dates[] = {
    // 1900 and 2100 had no 29 February, and the year is left as it was shown.
    {"LeapDayOver1900", "19000228", right + right + right + "29", "[02/29/00          ]"},
    {"LeapDayOver2100", "21000228", right + right + right + "29", "[02/29/00          ]"},
    {"LeapDayTypedOverMarch1900", "19000301", "02/29", "[02/29/00          ]"},
    {"DateThatIsNoneLeftAsItIs", "19930231", "", "[19930231          ] ERROR - Invalid date"},
    {"BlankDateLeftBlank", "", "", "[                  ]"},
};

class FieldEditorNoDate : public testing::TestWithParam<NoDate> {};

// The keys go into the box of the served table's only field, which shows them so, and Enter is
// refused for the reason: the table is left byte for byte, and the caller's typing is no failure
// to report.
void expect_edit_refused(const Board& board, std::string_view keys, std::string_view shown,
                         std::string_view reason) {
    const std::string table = board.read("ORDERS.DBF");
    Call call(board);
    Peer& caller = call.command("B").answer("]uit", "1\r").expect("F : ");

    caller.send(keys).expect_on_screen(shown).settle();
    EXPECT_THAT(caller.screen().row(caller.screen().cursor().row), testing::EndsWith(shown));
    caller.send("\r").expect(reason).answer("key", " ").expect("]uit");
    EXPECT_EQ(board.read("ORDERS.DBF"), table);
    EXPECT_EQ(board.error_log(), "");
}

TEST_P(FieldEditorNoDate, IsRefusedAndTheFieldKept) {
    const NoDate& edit = GetParam();
    Board board;
    board.serve({date}, {{edit.before}});
    expect_edit_refused(board, edit.keys, edit.shown, "not a valid date");
}

INSTANTIATE_TEST_SUITE_P(, FieldEditorNoDate, testing::ValuesIn(no_dates),
                         [](const auto& test) { return test.param.name; });

// Each number stands within its field's places until it is typed over, and the box lets it leave
// them. As a date that is none, it is refused: the field is left as it was, byte for byte, and
// another program still reads the value that was there.
struct Unfit {
    std::string name;
    Field field;
    std::string before;  // as libdbd-xbase-perl writes it, right-aligned
    std::string keys;
    std::string shown;
};

const Unfit unfit_numbers[] = {
    {"DecimalsPastThePlaces", {"F", 'N', 6, 2}, "1.5", end + "9", "[1.509 ]"},
    {"FloatDecimalsPastThePlaces", {"F", 'F', 8, 3}, "-1.25", end + "99", "[-1.25099]"},
    {"PointTypedOver", {"F", 'N', 6, 2}, "1.5", "99", "[9950  ]"},
    {"MinusAndDecimalsPastThePlaces", {"F", 'N', 6, 2}, "-1.5", end + "9", "[-1.509]"},
    {"NoWholePlace", {"F", 'N', 3, 2}, "0.5", "1", "[150]"},
    {"InsertPushesADigitBeforeThePoint", {"F", 'N', 6, 2}, "123.45", insert + "9", "[9123.4]"},
};

class FieldEditorUnfitNumber : public testing::TestWithParam<Unfit> {};

TEST_P(FieldEditorUnfitNumber, IsRefusedAndTheFieldKept) {
    const Unfit& edit = GetParam();
    Board board;
    board.serve({edit.field});
    write_elsewhere(board, "ORDERS.DBF", {edit.field}, {{edit.before}});
    expect_edit_refused(board, edit.keys, edit.shown, "does not fit the field");
    EXPECT_EQ(std::stod(as_read_elsewhere(board.path("ORDERS.DBF"))), std::stod(edit.before));
}

INSTANTIATE_TEST_SUITE_P(, FieldEditorUnfitNumber, testing::ValuesIn(unfit_numbers),
                         [](const auto& test) { return test.param.name; });

// Enter before any key that changes the box leaves the field as it was, byte for byte and without a
// word, also where the box could not show the value or give it back: a number that another program
// wrote with an exponent or right-aligned, a logical that is none. Other readers still read what
// they read before. A date is judged as ever.
struct Untouched {
    std::string name;
    Field field;
    std::string before;  // as it is stored
    std::string keys;
    std::string shown;
};

const Untouched untouched[] = {
    {"ExponentIsShownWrittenOut", {"F", 'F', 8, 2}, "   1.5E3", "", "[1500.00 ]"},
    {"NumericExponent", {"F", 'N', 6, 2}, " 1.5E2", "", "[150.00]"},
    {"ExponentWithoutRoomIsShownAsStored", {"F", 'F', 8, 2}, "  1.5E15", "", "[1.5E15  ]"},
    {"CursorKeysChangeNothing",
     {"F", 'F', 8, 2},
     "   1.5E3",
     end + left + home + right,
     "[1500.00 ]"},
    {"RightAlignedNumber", money, "    1.50", "", "[1.50    ]"},
    {"LogicalThatIsNone", logical, "x", "", "[ ]"},
};

class FieldEditorUntouched : public testing::TestWithParam<Untouched> {};

TEST_P(FieldEditorUntouched, LeavesTheFieldByteForByte) {
    const Untouched& edit = GetParam();
    Board board;
    board.serve({edit.field}, {{edit.before}});
    const std::string table = board.read("ORDERS.DBF");
    const bool is_number = edit.field.type == 'N' || edit.field.type == 'F';
    const std::string read_before = is_number ? as_read_elsewhere(board.path("ORDERS.DBF")) : "";
    Call call(board);
    Peer& caller = call.command("B").answer("]uit", "1\r").expect("F : ");

    caller.send(edit.keys).expect_on_screen(edit.shown).settle();
    caller.send("\r").expect("]uit");
    EXPECT_EQ(board.read("ORDERS.DBF"), table);
    if (is_number) {
        EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), read_before);
    }
    EXPECT_THAT(caller.text(), testing::Not(testing::HasSubstr("not a valid date")));
    EXPECT_EQ(board.error_log(), "");
}

INSTANTIATE_TEST_SUITE_P(, FieldEditorUntouched, testing::ValuesIn(untouched),
                         [](const auto& test) { return test.param.name; });

// What is left of a date after a key found no room is another date, or none.
TEST(FieldEditorDates, ADateThatWasCutIsNeverStored) {
    Board board;
    board.serve({date}, {{"19991231"}});
    Call call(board);
    Peer& caller = call.command("B").answer("]uit", "1\r").expect("F : ");
    caller.send(ctrl_y + "September 25, 19934\r").expect("not a valid date").answer("key", " ");
    caller.answer("]uit", "1\r").expect("F : ");
    caller.send(ctrl_y + "September 25, 1993" + insert + home + "1\r").expect("not a valid date");
    caller.answer("key", " ").expect("]uit");
    EXPECT_EQ(board.records(), (Rows{{"19991231"}}));
    EXPECT_EQ(std::ranges::count(caller.text(), '\a'), 1);
}

}  // namespace
}  // namespace test
