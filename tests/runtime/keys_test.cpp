/*
 * Checks how keys from the sysop's keyboard and from the caller reach the application, one at a
 * time, as edited lines and as tokens typed ahead. Tests mostly queue the input first and then
 * read it, and look in door_state for what the return value does not carry, such as the extended
 * key code, the rest of the line and the exit reason. The last ones cover Ctrl-Break and a
 * keyboard that has gone away.
 */
#include "tests/runtime/call_fixture.h"

namespace {

using Keys = CallTest;

// Uses the line up: next_token leaves one token at a time in door_state, so each is copied before
// the next call replaces it.
std::vector<std::string> all_tokens() {
    std::vector<std::string> tokens;
    while (next_token()) tokens.push_back(door_state.input_token);
    return tokens;
}

TEST_F(Keys, KeyboardGoesFirstAndExtendedKeysLeaveTheirCodeForOnePoll) {
    start_call();
    caller_sends("c\0\x0E\x48\xE1"s);
    press(pc::key::function(1));
    type("s");
    // Gives the caller's bytes time to arrive, so the keyboard goes first by rule and not because
    // the line was late.
    run_ticks(1);

    // The bytes 0, 0x0E and 0x48 yield the one key '\r' with extended code 0x4800. The code is
    // back to 0 with the next key.
    const std::pair<pc::KeyCode, pc::KeyCode> expected[] = {
        {0x3B00, 0x3B00}, {'s', 0}, {'c', 0}, {'\r', 0x4800}, {0xE1, 0}};
    for (const auto& [key, extended] : expected) {
        EXPECT_EQ(wait_key(), key);
        EXPECT_EQ(door_state.ext_key_code, extended);
    }
    EXPECT_LT(elapsed(), 2 * pc::timer::tick_period);
}

TEST_F(Keys, ExtendedKeyOutlastsAnOutputWait) {
    start_call();
    EXPECT_EQ(sysop_presses(pc::key::up), pc::key::up);
    set_clear_to_send(false);
    after(1s, [] { set_clear_to_send(true); });
    // Cannot finish until clear-to-send returns after a second, and that wait must not disturb the
    // stored key code.
    remote_print(std::string(5000, 'x'));
    EXPECT_EQ(door_state.ext_key_code, pc::key::up);
}

TEST_F(Keys, LineEditorRubsOutIgnoresControlsAndRingsWhenFull) {
    start_call();
    // The first backspace finds an empty line and does nothing. 0x7F rubs out the x, d is the
    // fourth character, and e no longer fits and rings the bell. The literal is split so that the
    // d is not read as part of the hex code.
    caller_sends(
        "\bab\t\x1B\x01x\x7F\x82"
        "de\r");
    EXPECT_EQ(read_line(4),
              "ab\x82"
              "d");
    EXPECT_EQ(caller_received(),
              "abx\b \b\x82"
              "d\a");
    EXPECT_EQ(screen_row(2),
              "ab\x82"
              "d");
}

TEST_F(Keys, MaskHidesTheLineOnBothScreensAndAnExtendedKeyEndsIt) {
    start_call();
    door_state.input_mask_char = '*';
    type("pw");
    press(pc::key::up);
    read_line_upper();
    EXPECT_EQ(std::tie(door_state.input_line, door_state.ext_key_code), std::tuple("PW", 0x4800));
    EXPECT_EQ(caller_received(), "**");
    EXPECT_EQ(screen_row(2), "**");
}

TEST_F(Keys, CommandsAreTypedAheadAndANewLineStartsAfresh) {
    start_call();
    // Leading, doubled and trailing separators produce no empty tokens.
    caller_sends("; a;b  cd;\rone two\rthree\r");
    read_line_upper();
    EXPECT_THAT(all_tokens(), testing::ElementsAre("A", "B", "CD"));
    EXPECT_EQ(door_state.input_line, "");

    read_line_upper();
    // Takes one token and leaves the other in the line, which the next line typed must replace.
    EXPECT_TRUE(next_token());
    EXPECT_NE(door_state.input_line, "");
    caller_received();
    read_line_erase(10);
    // Fifteen characters are rubbed out: the five of "three" and the ten asked for.
    EXPECT_EQ(caller_received(), "three" + repeated("\b \b", 15));
    EXPECT_THAT(all_tokens(), testing::ElementsAre("THREE"));
}

TEST_F(Keys, CtrlBreakEndsTheLineAndEveryLaterWait) {
    start_call();
    caller_sends("half");
    after(1s, press_ctrl_break);
    // The break hands back what was typed so far, without Enter. From then on a wait asks for the
    // exit even though an x is waiting.
    EXPECT_EQ(read_line(20), "half");
    caller_sends("x");
    EXPECT_EQ(wait_key(), key_exit_request);
    EXPECT_EQ(door_state.exit_reason, exit_normal);
}

TEST_F(Keys, LocalCallEndsWhenItsKeyboardHasGone) {
    ASSERT_EQ(door_open(preset_door_block{'0', 60}, ""), door_ok);
    type("q");
    close_terminal();
    // The key typed before the keyboard went away is still delivered, and the exit request follows
    // without a long wait.
    EXPECT_EQ(wait_key(), 'q');
    EXPECT_EQ(wait_key(), key_exit_request);
    EXPECT_LT(elapsed(), 1s);
}

TEST_F(Keys, CallerIsStillServedWhenTheKeyboardHasGone) {
    start_call();
    close_terminal();
    after(1s, [] { caller_sends("k"); });
    // With a caller on the line, the loss of the keyboard does not end the wait.
    EXPECT_EQ(wait_key(), 'k');
}

}  // namespace
