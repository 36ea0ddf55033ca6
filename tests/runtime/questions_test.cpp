/*
 * Runs the door's yes/no question, its Enter pause and its text file pager against typed and
 * remote answers, and checks every byte the caller gets, including those that wipe a prompt. The
 * pager tests go through list(), which writes the text to a file, schedules the answers and
 * returns the listing. The call has to be started before list() is used. Later tests end a listing
 * by hang-up or Ctrl-K.
 */
#include "door/runtime/questions.h"

#include "door/runtime/pager.h"
#include "tests/runtime/call_fixture.h"

namespace {

using Questions = CallTest;

const std::string more = "More:  [ENTER] or [Y]es, [N]o, [NS]Nonstop? ";

// A prompt leaves the screen by one backspace, blank and backspace for each character of it and of
// the echoed answer: 44 + 2 = 46 times for "ns".
std::string more_answered(const std::string& answer) {
    return more + answer + repeated("\b \b", more.size() + answer.size());
}

TEST_F(Questions, PromptHasTwoColoursAndASysopsArrowStartsTheAnswerAnew) {
    start_pcboard_call();
    type("x");
    // The arrow drops the "x" from the answer but erases nothing on the caller's screen, which
    // therefore shows "xno".
    press(pc::key::up);
    type("no\r");
    ask_yes_no("Sure? ", false);
    EXPECT_EQ(door_state.input_line, "NO");
    EXPECT_EQ(caller_received(), "Sure? [ENTER=N0] xno");
    EXPECT_EQ(std::tuple(cell(2, 1).attribute, cell(2, 7).attribute, cell(2, 18).attribute),
              std::tuple(14, 10, 7));
}

TEST_F(Questions, PauseWaitsForEnterAndWipesItsPrompt) {
    start_call();
    // The percent sign shows that the prompt is sent as plain text and not used as a format.
    door_state.prompt_texts[prompt_press_enter] = "100%s";
    for (const bool ansi : {false, true}) {
        set_ansi_mode(ansi);
        caller_sends("no\r");
        press_enter_pause();
        // Each step blanks the cell under the cursor and ends one to its left. It starts in the
        // empty cell behind the prompt, so five characters take six steps.
        EXPECT_EQ(caller_received(), "100%s" + repeated(ansi ? " \x1b[2D" : " \b\b", 6));
        EXPECT_EQ(screen_row(2), "");
        EXPECT_EQ(door_inkey(), no_key);
    }
}

class Pager : public CallTest {
protected:
    Pager() { door_state.page_length = 3; }

    // The answers come a second apart: the pager loses what is typed while it lists.
    std::string list(std::string_view text, const std::vector<std::string>& answers = {}) {
        scratch.write("TEXT", text);
        auto time = 0s;
        for (const std::string& answer : answers)
            after(++time, [=] { caller_sends(answer + '\r'); });
        EXPECT_EQ(page_text_file(scratch.path("TEXT")), 0);
        // Drops the two bytes the pager sends ahead of the text.
        return caller_received().substr(2);
    }

    const std::string page = "a\r\nb\r\nc\r\n";
};

TEST_F(Pager, StopsAfterEachPageAsTheAnswersSay) {
    start_call();
    EXPECT_EQ(list(repeated(page, 5), {"", "y", "n"}),
              page + more_answered("") + page + more_answered("y") + page + more_answered("n"));
    EXPECT_EQ(list(repeated(page, 500), {"ns"}), page + more_answered("ns") + repeated(page, 499));
}

TEST_F(Pager, CountsLongLinesTwiceAndShowsNoTabOrEndMark) {
    start_call();
    // 80 characters count as one line and 81 as two, which together fill the page of three before
    // "z" is shown.
    const std::string lines = std::string(80, 'x') + "\r\n" + std::string(81, 'y') + "\r\n";
    EXPECT_EQ(list(lines + "z\t.\x1A", {""}), lines + more_answered("") + "z .");
}

TEST_F(Pager, PageThatEndsWithABlockIsCountedOnlyAfterTheNextByte) {
    start_call();
    const std::string block = repeated("abcdefgh\r\n", 200);
    ASSERT_EQ(block.size(), 2000);
    door_state.page_length = 200;
    // The answer must come after the 2,000 bytes are out, or it would be lost, so it waits longer
    // than the one second of list().
    after(10s, [] { caller_sends("\r"); });
    EXPECT_EQ(list(block + "c\r\n"), block + "c" + more_answered("") + "\r\n");
    // With a line feed as the next byte there is no stop at all.
    EXPECT_EQ(list(block + "\nc"), block + "\nc");
}

TEST_F(Pager, DoesNotStopAfterATypedAheadNsOrWithoutAPageLength) {
    start_call();
    door_state.input_line = "NS REST";
    EXPECT_EQ(list(repeated(page, 3)), repeated(page, 3));
    EXPECT_EQ(door_state.input_line, "");
    door_state.page_length = 0;
    EXPECT_EQ(list(repeated(page, 3)), repeated(page, 3));
}

TEST_F(Pager, EndOfTheCallEndsTheListingOnTheSysopsScreenToo) {
    start_call();
    door_state.page_length = 0;
    set_caller_reading(false);
    after(1s, hang_up);
    scratch.write("TEXT", repeated(page, 5000) + "last");
    page_text_file(scratch.path("TEXT"));
    EXPECT_TRUE(door_state.exit_requested);
    EXPECT_THAT(screen_text(), testing::Not(HasSubstr("last")));
}

TEST_F(Pager, MissingFileIsReported) {
    start_call();
    door_state.input_line = "NEXT";
    EXPECT_EQ(page_text_file(scratch.path("NONE")), pager_cannot_open);
    EXPECT_EQ(caller_received(), "\r\nERROR: Unable to open file!\a\r\n");
    EXPECT_EQ(door_state.input_line, "");
}

struct PagerOnPort : Pager, testing::WithParamInterface<const char*> {};

TEST_P(PagerOnPort, CtrlKFromEitherSideEndsTheListingButNotTheOutput) {
    start_call(GetParam());
    door_state.page_length = 0;
    const std::string text = repeated(page, 5000);
    // The key is waiting before the listing starts, yet 256 bytes go out first: the two opening
    // ones and 254 of the text.
    type("\v");
    EXPECT_EQ(list(text), text.substr(0, 254));

    set_caller_reading(false);
    // The Ctrl-K comes while output is stalled and drops what is left of the listing; "after",
    // printed later, must still arrive.
    after(1s, [] { caller_sends("\v"); });
    after(2s, [] { set_caller_reading(true); });
    scratch.write("TEXT", text);
    page_text_file(scratch.path("TEXT"));
    door_print("after");
    pc::delay(2s);
    const std::string received = caller_received();
    EXPECT_LT(received.size(), text.size() / 4);
    EXPECT_THAT(received, EndsWith("after"));
}

INSTANTIATE_TEST_SUITE_P(Pager, PagerOnPort, testing::Values("", "PORT:F:1"));

}  // namespace
