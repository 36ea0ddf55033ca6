// The status area and the hot keys.

#include <cstdlib>
#include <map>

#include "door/runtime/external.h"
#include "door/runtime/status_area.h"
#include "tests/runtime/call_fixture.h"
#include "tests/support/screen.h"

namespace {

using Sysop = CallTest;
using pc::key::function;

// Gives the row from column 1 to the end of its last text, with blanks between texts and none
// after them. Index 0 is padding, so a key is a column as counted on the screen: "06/15/95" at 1
// and "ALT-H=HELP" at 46 give 46 - 1 + 10 = 55 characters. The map must not be empty, since its
// last entry sets the length.
std::string row_of(const Fields& columns) {
    return patched(std::string(81, ' '), columns)
        .substr(1, columns.rbegin()->first - 1 + columns.rbegin()->second.size());
}

std::string door_sys_with(const std::map<int, std::string>& changes = {}) {
    std::map<int, std::string> lines = {{1, "COM1:"}, {2, "9600"},     {4, "1"},    {6, "Y"},
                                        {10, "ABC"},  {11, "K\x94ln"}, {15, "110"}, {38, "Y"}};
    for (const auto& [line, text] : changes) lines[line] = text;
    return text_file(52, lines);
}

const std::string door_sys = door_sys_with();

TEST_F(Sysop, CallersPageIsLaidOutAndRedrawnEveryMinute) {
    door_state.program_title = "TITLE 1.0";
    ASSERT_EQ(open("DOOR.SYS", door_sys), door_ok);
    EXPECT_EQ(screen_row(24), row_of({{1, "1 (9600E) ABC - K\x94ln"}, {69, "12:00 12:00"}}));
    EXPECT_EQ(screen_row(25),
              row_of({{1, "06/15/95  Sec=110"}, {46, "ALT-H=HELP"}, {71, "TITLE 1.0"}}));
    EXPECT_EQ(cell(24, 1).attribute, 0x0B);
    EXPECT_EQ(cell(24, 3).attribute, 0x70);
    EXPECT_EQ(cell(25, 80).attribute, 0x70);

    door_print("typing");
    // A minute of the timer watch is 1121 ticks, about 61.6 seconds at 18.2 ticks a second, so 62
    // seconds just cover one. The first time is the running clock and moves on; the second stays.
    // The dot must still land behind the six letters, in the door's own colour.
    after(62s, [] { caller_sends("."); });
    door_putc(static_cast<char>(wait_key()));
    EXPECT_THAT(screen_row(24), EndsWith("12:01 12:00"));
    EXPECT_EQ(screen_row(2), "typing.");
    EXPECT_EQ(cell(2, 7).attribute, pc::video::plain);
}

// A door file may hold any byte. In the status rows each is the glyph of its cell: none rings,
// moves the cursor or scrolls the door's text away.
TEST_F(Sysop, ControlBytesOfTheDoorFileAreGlyphsInTheStatusRows) {
    ASSERT_EQ(
        open("DOOR.SYS", door_sys_with({{4, "1\f"}, {10, "A\rB\bC\aD\tE"}, {11, "\x1b[2J\x0e"}})),
        door_ok);
    door_print("above");
    status_update();
    EXPECT_EQ(screen_row(2), "above");
    EXPECT_EQ(screen_row(24),
              row_of({{1, "1\f (9600E) A\rB\bC\aD\tE - \x1b[2J\x0e"}, {69, "12:00 12:00"}}));
    EXPECT_EQ(screen_row(25).substr(0, 8), "06/15/95");

    // The checks above read the PC screen, which holds the raw bytes. Here the sysop's terminal
    // must get a code page 437 glyph for each, such as ♀ for 0x0C and ← for 0x1B. A bell leaves no
    // mark on a screen, hence the separate search of the output.
    pc::delay(0ms);
    test::Screen sysop(test::Terminal::sysop);
    const std::string painted = standard_output();
    sysop.feed(painted);
    EXPECT_EQ(sysop.row(2), "above");
    EXPECT_THAT(sysop.row(24), StartsWith("1♀ (9600E) A♪B◘C•D○E - ←[2J♫ "));
    EXPECT_EQ(painted.find('\a'), std::string::npos);
}

TEST_F(Sysop, GenericCallShowsNeitherSpeedNorLevel) {
    ASSERT_EQ(open("GENERIC.SYS", "\r\nCOM1:\r\n10\r\n"), door_ok);
    EXPECT_EQ(screen_row(24), row_of({{69, "12:00 12:00"}}));
    EXPECT_EQ(screen_row(25), row_of({{1, "06/15/95"}, {46, "ALT-H=HELP"}}));
}

TEST_F(Sysop, WithoutAStatusAreaTheWholeScreenIsTheDoors) {
    door_state.status_area_off = true;
    start_pcboard_call();
    door_print(repeated("\r\n", 30) + "bottom");
    for (const pc::KeyCode key : {pc::key::alt_h, pc::key::alt_n, pc::key::alt_x}) {
        sysop_presses(key);
    }
    EXPECT_EQ(screen_text(), repeated("\n", 24) + "bottom\n");
}

// The usual terminal of 24 rows shows both status rows below the part of the text that holds the
// cursor; without a status area it shows just that part.
class ShortTerminal : public CallTest {
protected:
    ShortTerminal() { resize_terminal(24, 80); }

    // Output is fed into the one terminal_, never a fresh one, so a later call shows what earlier
    // output left standing.
    const test::Screen& shown() {
        pc::delay(0ms);
        terminal_.feed(standard_output());
        return terminal_;
    }

    test::Screen terminal_{test::Terminal::sysop, 24, 80};
};

TEST_F(ShortTerminal, KeepsTheStatusRowsAtItsBottom) {
    ASSERT_EQ(open("DOOR.SYS", door_sys), door_ok);
    for (int line = 1; line <= 30; ++line) door_print("\r\nline " + std::to_string(line));
    EXPECT_EQ(shown().row(1), "line 9");
    EXPECT_EQ(shown().row(22), "line 30");
    EXPECT_THAT(shown().row(23), StartsWith("1 (9600E) ABC - Köln"));
    EXPECT_THAT(shown().row(24), StartsWith("06/15/95  Sec=110"));
    EXPECT_EQ(shown().cursor(), (test::Place{22, 8}));

    sysop_presses(pc::key::alt_h);
    EXPECT_THAT(shown().row(24), StartsWith("   F3=Print F4=Page F5=Shell"));
    door_print_ansi("\x1b[2J\x1b[Htop");
    EXPECT_EQ(shown().row(1), "top");
    EXPECT_THAT(shown().row(24), StartsWith("   F3=Print F4=Page F5=Shell"));
}

TEST_F(ShortTerminal, WithoutAStatusAreaShowsThePartThatHoldsTheCursor) {
    door_state.status_area_off = true;
    start_call();
    for (int line = 1; line <= 30; ++line) door_print("\r\nline " + std::to_string(line));
    EXPECT_EQ(shown().row(1), "line 7");
    EXPECT_EQ(shown().row(24), "line 30");
}

TEST_F(Sysop, AltHTurnsThePagesEvenWhenTheOtherKeysAreOff) {
    door_state.sysop_keys_off = true;
    start_pcboard_call({{23, word(1)}});
    EXPECT_EQ(sysop_presses(function(5)), function(5));

    EXPECT_EQ(sysop_presses(pc::key::alt_h), no_key);
    EXPECT_EQ(screen_row(24), "7  Alt ->  N=Next X=DOS H=Com port status");
    EXPECT_EQ(screen_row(25),
              "   F3=Print F4=Page F5=Shell F7=CallAlarm F8=Exit Door F9=Screen F10=Chat");

    // The caller's XOFF holds the output back, so 3000 characters fill the transmit queue and the
    // port page reports both. Carriage returns keep the cursor in its row and therefore scroll
    // nothing.
    caller_sends("\x13");
    for (int count = 0; count < 3000; ++count) door_putc('\r');
    sysop_presses(pc::key::alt_h);
    EXPECT_EQ(screen_row(24), row_of({{1, "7  DTE Baud: 38400"},
                                      {21, "ErrCorr: Yes"},
                                      {51, "CTS: 1 DCD: 1"},
                                      {67, "TQUEUE FULL"}}));
    EXPECT_EQ(screen_row(25), row_of({{4, "Carrier : 9600"},
                                      {21, "Uart   : 16550A FIFO enabled"},
                                      {51, "DSR: 1 DTR: 1"},
                                      {67, "FLOW"}}));
    EXPECT_EQ(cell(25, 67).attribute, 0xF0);

    sysop_presses(pc::key::alt_h);
    EXPECT_EQ(screen_row(24), row_of({{1, "7 (9600E) SYSOP"}, {69, "12:00 11:40"}}));
}

TEST_F(Sysop, LocalSpeedHasNoUartToShow) {
    start_pcboard_call({{18, "Local"}});
    sysop_presses(pc::key::alt_h);
    sysop_presses(pc::key::alt_h);
    EXPECT_EQ(screen_row(25),
              row_of({{4, "Carrier : Local"}, {21, "Uart   : N/A"}, {51, "DSR: 0 DTR: 0"}}));
}

TEST_F(Sysop, SwitchesShowOnTheScreenAndGoBackToTheBoard) {
    // Offset 2 starts with the printer on, and F3 pressed twice leaves it on. F4 and F7, once
    // each, switch page bell and alarm on, so row 25 shows all three.
    start_pcboard_call({{2, "-1"}});
    for (const int number : {3, 3, 4, 7}) sysop_presses(function(number));
    EXPECT_THAT(screen_row(25), StartsWith("06/15/95          (A)(B)(P) "));
    EXPECT_TRUE(door_state.local_sound_off);

    // The letter stands in column 74, the gap between the two times. Alt-N sets and clears it,
    // Alt-X replaces an N, and F3 switches the printer off without touching it. 0xF0 is 0x70 with
    // the blink bit.
    for (const auto& [key, letter] : {std::pair(pc::key::alt_n, 'N'),
                                      {pc::key::alt_n, ' '},
                                      {pc::key::alt_n, 'N'},
                                      {pc::key::alt_x, 'X'},
                                      {function(3), 'X'}}) {
        sysop_presses(key);
        EXPECT_EQ(cell(24, 74).character, letter);
        EXPECT_EQ(cell(24, 74).attribute, letter == ' ' ? 0x70 : 0xF0);
    }
    sysop_presses(function(9));
    door_close();
    // Two characters a switch: the screen, turned off by F9; the printer, off since the last F3;
    // page bell and alarm, both on. The letter X follows at offset 8.
    EXPECT_THAT(scratch.read("PCBOARD.SYS"), StartsWith(" 0 0-1-1X"));
}

TEST_F(Sysop, FlagKeysBelongToTheApplicationWithDoorSys) {
    ASSERT_EQ(open("DOOR.SYS", door_sys), door_ok);
    for (const pc::KeyCode key : {pc::key::alt_n, pc::key::alt_x, function(3), function(7)}) {
        EXPECT_EQ(sysop_presses(key), key);
    }
}

TEST_F(Sysop, F9BlanksTheScreenUntilItIsPressedAgain) {
    start_pcboard_call();
    sysop_presses(function(9));
    // While the screen is blank, text must still reach the caller, and the three calls after this
    // one must not bring the status rows back.
    door_print("unseen");
    door_inkey();
    sysop_presses(pc::key::alt_h);
    status_clear();
    EXPECT_EQ(screen_text(), repeated("\n", 25));
    EXPECT_EQ(cell(25, 1).attribute, pc::video::plain);
    EXPECT_EQ(caller_received(), "unseen");

    // The board's letter waits for the screen; only the node is drawn meanwhile.
    sysop_presses(pc::key::alt_n);
    EXPECT_EQ(screen_row(24), "7");

    sysop_presses(function(9));
    EXPECT_EQ(screen_row(1), "<Screen Display On>");
    door_print(repeated("\r\n", 30));
    EXPECT_THAT(screen_row(24), StartsWith("7 (9600E) JOHN DOE "));
}

TEST_F(Sysop, ChatEchoesBothSidesUntilTheSysopsEscape) {
    start_call();
    // The events are queued first because the F10 press returns only when the chat is over. The
    // caller's Esc is echoed and ends nothing, F1 sends nothing, and the sysop's Esc closes the
    // chat.
    after(1s, [] { caller_sends("hi\x1b\r"); });
    after(2s, [] { type("yes\r"); });
    after(3s, [] {
        EXPECT_EQ(screen_row(3), "yes");
        press(function(1));
        press(pc::key::escape);
    });
    EXPECT_EQ(sysop_presses(function(10)), no_key);
    EXPECT_EQ(caller_received(),
              "\fPress [ESC] to end chat mode. Sysop chat active. \r\nhi\x1b\r\nyes\r\n"
              "\f\r\nSysop chat ended. ");
    EXPECT_FALSE(door_state.exit_requested);
}

struct ChatEnding : CallTest, testing::WithParamInterface<void (*)()> {};

// Ten failed carrier tests, nine ticks apart, take only about five seconds, so a chat that heeded
// the hang-up would end long before the parameter acts. It has to last the full minute and then
// stop within a second.
TEST_P(ChatEnding, OutlastsTheCarrierButNotTheSysop) {
    start_call();
    after(1s, hang_up);
    after(1min, GetParam());
    sysop_presses(function(10));
    EXPECT_GE(elapsed(), 1min);
    EXPECT_LT(elapsed(), 61s);
}

INSTANTIATE_TEST_SUITE_P(Sysop, ChatEnding, testing::Values(press_ctrl_break, close_terminal));

class OtherProgram : public CallTest {
protected:
    std::string script(std::string_view body) {
        scratch.write("script", "#!/bin/sh\n" + std::string(body) + "\n");
        std::filesystem::permissions(scratch.path("script"), std::filesystem::perms::owner_all);
        return scratch.path("script");
    }
};

struct ShellOnPort : OtherProgram, testing::WithParamInterface<const char*> {};

TEST_P(ShellOnPort, PausesTheWatchAndTheCallersKeysWait) {
    setenv("COMSPEC", script("sleep 0.2; touch " + scratch.path("ran")).c_str(), 1);
    start_call(GetParam());
    // An idle call ends in its fifth minute, so these ten would end it if the watch ran on during
    // the shell. The caller's key waits and is what the door gets back from F5. Afterwards the
    // watch runs again, and wait_key does end on the idle limit.
    after(10ms, [] {
        caller_sends("k");
        advance(10min);
    });
    EXPECT_EQ(sysop_presses(function(5)), 'k');
    EXPECT_TRUE(scratch.exists("ran"));
    EXPECT_FALSE(door_state.exit_requested);
    EXPECT_EQ(caller_received(),
              "\r\nSysop has exited to DOS, please wait... ...\r\n"
              "\r\nSysop has returned. Thanks for waiting. \r\n");

    EXPECT_EQ(wait_key(), key_exit_request);
    EXPECT_EQ(door_state.exit_reason, exit_keyboard_idle);
}

INSTANTIATE_TEST_SUITE_P(Sysop, ShellOnPort, testing::Values("", "PORT:F:1"));

TEST_F(OtherProgram, ShellThatCannotRunOnlyTellsTheCaller) {
    start_call();
    // Null stands for a COMSPEC that is not set. The cast is needed because nullptr beside a
    // literal gives the list no common element type.
    for (const char* comspec : {static_cast<const char*>(nullptr), "/no/such/shell"}) {
        comspec ? setenv("COMSPEC", comspec, 1) : unsetenv("COMSPEC");
        EXPECT_EQ(sysop_presses(function(5)), no_key);
        EXPECT_EQ(caller_received(),
                  "\r\nSysop has exited to DOS, please wait... ...\r\n"
                  "\r\nSysop has returned. Thanks for waiting. \r\n");
        EXPECT_THAT(screen_row(25), HasSubstr("ALT-H=HELP"));
        EXPECT_FALSE(door_state.exit_requested);
    }
}

TEST_F(OtherProgram, RunGivesTheExitCodeAndRedrawsTheStatusRows) {
    start_call();
    // Forty lines are enough to scroll the status rows off a screen of 25, so finding the hint
    // again shows that they were redrawn. The 3 reaches the script as $1 and comes back as its
    // exit code.
    EXPECT_EQ(run_program(script("seq 40; exit $1"), "3"), 3);
    EXPECT_THAT(screen_row(25), HasSubstr("ALT-H=HELP"));
    EXPECT_EQ(run_program("NOSUCH.EXE", ""), -1);
}

}  // namespace
