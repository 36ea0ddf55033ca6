/*
 * Plays a caller's keys to the door at fields that take their values from a choice table, then
 * compares the records that were stored. The fixture serves one such field with three choices, and
 * a test that needs other fields or tables writes them over these before the question comes up.
 * `answer` waits for a prompt before it sends keys, so each chain of calls follows the order of
 * the dialogue.
 */
#include "tests/door/entry_support.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The rows have no description, so the list shows the value itself: 3 gives V1, V2 and V3.
Rows numbered_choices(int count) {
    Rows rows;
    for (int number = 1; number <= count; ++number) rows.push_back({"V" + std::to_string(number)});
    return rows;
}

class Choices : public testing::Test {
protected:
    Choices() {
        board.serve({{"SIZE"}}, {}, {size});
        write_choices(board, "SIZES.DBF", numbered_choices(3));
    }

    const Link size = {.label = "Size", .keyword = "CHOICE", .choice = "SIZES.DBF"};
    Board board;
};

TEST_F(Choices, TheListShowsDescriptionsAndTheRecordGetsTheValue) {
    // A row marked as deleted keeps its place: A3 is still listed as 2, and OTHER SIZE is still
    // picked with 3.
    write_choices(board, "SIZES.DBF",
                  {{"A4", "A sheet of the most ordinary size"}, {"A3"}, {"OTHER SIZE", "How big?"}},
                  {2});
    Call call(board);
    Peer& caller = call.command("A").expect("Which Size?");
    // The description has 33 characters and is cut to 30. A3 has none, so its value stands in.
    caller.expect("[1] A sheet of the most ordinary s\r\n[2] A3  ");
    end_adding(caller.answer(pick_question, "1\r").expect("Size : A4"));
    // The OTHER row asks its description as a question, and the typed text is stored in place of
    // the value.
    end_adding(call.command("A").answer(pick_question, "3\r").answer("How big?", "Poster\r"));
    call.command("A").answer(pick_question, "q").answer(any_key, "\r");

    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.records(), (Rows{{"A4"}, {"Poster"}}));
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(Choices, LongListsTakeTwoColumnsAndPause) {
    Call call(board);
    // Waits for the command prompt first, so that the table is not replaced while the previous
    // entry may still need it. The new rows count within the same call.
    const auto add_from = [&](int count) -> Peer& {
        call.caller().expect("Your command?");
        write_choices(board, "SIZES.DBF", numbered_choices(count));
        return call.caller().send("A\r");
    };
    // Two characters of V1 and 28 spaces fill a column of 30. With 15 choices the line ends there,
    // with 16 a second column follows.
    const std::string gap(28, ' ');
    end_adding(add_from(15).expect("[ 1] V1" + gap + "\r\n").answer(pick_question, "15\r"));
    // A digit that would go beyond the list is refused, and what was typed stands.
    end_adding(add_from(16).expect("[ 1] V1" + gap + "  [ 2] V2").answer(pick_question, "25\r"));

    // A page holds 34 choices, so the pauses come after 34 and 68. The s ends the listing but not
    // the choice: 120 is taken though it was never shown.
    Peer& caller = add_from(120).expect("[ 34] V34").answer("More:", "\r");
    caller.expect("[ 68] V68").answer("More:", "s").expect(pick_question);
    EXPECT_THAT(caller.text(), Not(HasSubstr("V69")));
    EXPECT_FALSE(caller.screen().shows("More:"));
    end_adding(caller.send("120\r"));
    // V2 is what remains of 25, as 25 is more than 16.
    EXPECT_EQ(board.records(), (Rows{{"V15"}, {"V2"}, {"V120"}}));
}

TEST_F(Choices, TheLastTryStillCountsAndOneMoreMistakeEndsTheCall) {
    // The four that count are x, an empty Enter, 0, and 9, which is beyond the three choices.
    const auto make_four_mistakes = [](Peer& caller) -> Peer& {
        for (const char* keys : {"x", "\r", "0\r", "-", "T", "9\r"}) {  // - and T are free
            caller.answer(pick_question, keys);
        }
        return caller.expect(pick_question);
    };
    Call call(board);
    end_adding(make_four_mistakes(call.command("A")).send("2\r"));
    // The count starts anew with each record, or the second round would not get through its four
    // mistakes.
    make_four_mistakes(call.command("A")).send("x").expect("Too many tries.");
    EXPECT_EQ(call.finish(), 1);
    EXPECT_EQ(board.records(), (Rows{{"V2"}}));
}

TEST_F(Choices, AnEntryCanBranchWithinItsRecordOnly) {
    // Branch 3 leads to the third field, past the second. There is no field 9 or -2, so those
    // entries go on to the next field.
    write_choices(board, "SIZES.DBF",
                  {{"JUMP", "", "3"}, {"FAR", "", "9"}, {"NEGATIVE", "", "-2"}});
    // SKIP passes over the third field unless a branch leads to it, so only the JUMP record gets a
    // "c".
    board.serve({{"SIZE"}, {"B"}, {"C"}, {"LAST"}}, {},
                {size, {"Second"}, {.label = "Third", .keyword = "SKIP"}, size});
    Call call(board);

    // The last field's choice leaves a branch pending every time.
    call.command("A").answer(pick_question, "1\r").answer("Third", "c\r");
    end_adding(call.caller().answer(pick_question, "1\r"));
    // The pending branch to field 3 must not reach into the next record, whose first question is
    // again for the first field.
    for (const char* keys : {"2\r", "3\r"}) {
        call.command("A").answer(pick_question, keys).answer("Second", "b\r");
        end_adding(call.caller().answer(pick_question, "1\r"));
    }
    EXPECT_EQ(
        board.records(),
        (Rows{{"JUMP", "", "c", "JUMP"}, {"FAR", "b", "", "JUMP"}, {"NEGATIVE", "b", "", "JUMP"}}));
}

TEST_F(Choices, ALookUpFindsTheFirstEntryThatHoldsTheText) {
    write_choices(board, "FIRMS.DBF", {{"17", "Jones"}, {"23", "Goldsmith"}, {"42", "Smith"}});
    board.serve(
        {{"FIRM"}}, {},
        {{.label = "Firm", .keyword = "CHOICE", .choice = "FIRMS.DBF", .fld = 1, .idx = 2}});
    Call call(board);
    // Neither an empty Enter nor a text without a match uses up the question. Then "smi" finds
    // Goldsmith before Smith, whatever the case, and 23 is stored.
    call.command("A").answer("Look up Firm", "\r").answer("Look up Firm", "miller\r");
    end_adding(call.caller().answer("Nothing matches", "smi\r"));
    // Here quit leaves the field blank and the record is still written, unlike q at a list.
    end_adding(call.command("A").answer("Look up Firm", "quit\r"));
    EXPECT_EQ(board.records(), (Rows{{"23"}, {""}}));
}

TEST_F(Choices, AMissingTableIsReportedAndTheRecordGoesOn) {
    board.serve({{"SIZE"}, {"B"}}, {}, {{.keyword = "CHOICE", .choice = "GONE.DBF"}, {"Second"}});
    Call call(board);
    end_adding(call.command("A").answer("Second", "b\r"));
    EXPECT_EQ(board.records(), (Rows{{"", "b"}}));
    EXPECT_THAT(board.error_log(), HasSubstr("Trying to Open CHOICE .DBF"));
}

TEST_F(Choices, AHangUpWritesNothing) {
    Call call(board);
    call.command("A").expect(pick_question).hang_up();
    EXPECT_EQ(call.finish(), 1);
    EXPECT_THAT(board.records(), IsEmpty());
}

TEST_F(Choices, InAMenuOtherIsJustPartOfAName) {
    board.serve({{"CHILD"}}, {}, {}, "MOTHERS");
    board.write_configuration("MOTHERSC.DBF", {{"DBFNAME", "MOTHERS.DBF"}});
    // MOTHERS.DBF has OTHER in it, yet picking it must open that table and not ask for a text.
    write_choices(board, "MENU.DBF", {{"MOTHERS.DBF", "Mothers", "2"}});
    board.configure({{"DBFNAME", "MENU.DBF"}, {"table_title", "@LOADMENU"}});
    Call call(board);
    call.caller().expect("Menu 1 : ").answer("uit to the board :", "1\r");
    end_adding(call.command("A").answer("CHILD : [", "Ann\r"));
    EXPECT_EQ(board.records("MOTHERS.DBF"), (Rows{{"Ann"}}));
}

}  // namespace
}  // namespace test
