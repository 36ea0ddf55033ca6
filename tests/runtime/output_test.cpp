/*
 * Writes through the door's own calls and through DOS and BIOS interrupts, then compares the bytes
 * the caller received with the text, colours and cursor on the sysop's screen. A call is already
 * under way when a test body starts, and its first text lands on row 2. caller_received() hands
 * out what came since it was last asked, so earlier checks shape later ones. Rows 24 and 25 hold
 * the status lines, leaving rows 1 to 23 to scroll.
 */
#include "door/runtime/local_screen.h"
#include "platform/dos/standard_output.h"
#include "tests/runtime/call_fixture.h"

namespace {

class Output : public CallTest {
protected:
    Output() { start_call(); }
};

TEST_F(Output, EachSideCanDropOut) {
    door_print_list({"bo", "th "});
    door_state.screen_display = false;
    door_print("caller ");
    door_state.screen_display = true;
    door_state.carrier_lost = true;
    door_print_ansi("\x1b[1;33msysop");
    EXPECT_EQ(caller_received(), "both caller ");
    EXPECT_EQ(screen_row(2), "both sysop");
    // "both " fills columns 1 to 5, so column 6 is the first letter written after the colour
    // sequence.
    EXPECT_EQ(cell(2, 6).attribute, pc::video::yellow);
}

TEST_F(Output, ColourIsLocalAndOnlyForAnAnsiCaller) {
    // Colour 17 follows 16 within one call, so its 7 cannot be a leftover of the round before.
    for (const auto& [ansi, colour, attribute] :
         {std::tuple(false, 14, 7), {true, 14, 14}, {true, 16, 16}, {true, 17, 7}, {true, -1, 7}}) {
        door_state.caller_ansi = ansi;
        set_colour(colour);
        door_print("\rx");
        EXPECT_EQ(cell(2, 1).attribute, attribute) << colour;
        EXPECT_EQ(caller_received(), "\rx");
    }
}

TEST_F(Output, SequencesAreSentOnlyInAnsiMode) {
    const auto draw = [] {
        door_print("old");
        door_clear_screen();
        // Row 25, column 80 is the last cell; the other four pairs lie just outside and must send
        // nothing.
        for (const auto& [row, column] : {std::pair(25, 80), {26, 1}, {0, 1}, {1, 81}, {1, 0}}) {
            door_goto(row, column);
        }
        goto_clear_eol(5);
        EXPECT_THAT(screen_text(), testing::Not(HasSubstr("old")));
        EXPECT_THAT(screen_row(25), HasSubstr("ALT-H=HELP"));
        return caller_received();
    };
    EXPECT_EQ(draw(), "old\f");
    set_ansi_mode(true);
    EXPECT_EQ(draw(), "old\x1b[2J\x1b[25;80H\x1b[5;1H\x1b[K");
}

TEST_F(Output, ClearScreenWithoutAnsiStillClearsTheSysopsScreenWhenItIsOff) {
    door_print("old");
    door_state.screen_display = false;
    door_clear_screen();
    EXPECT_THAT(screen_text(), testing::Not(HasSubstr("old")));
    EXPECT_EQ(caller_received(), "old\f");

    // Once the call is to end, its last words are not to be wiped away.
    door_state.screen_display = true;
    door_print("last");
    request_exit();
    door_clear_screen();
    EXPECT_THAT(screen_text(), HasSubstr("last"));
    EXPECT_EQ(caller_received(), "last");
}

TEST_F(Output, OtherProgramsBiosScrollStopsAboveTheStatusRowsAndItsColourIsKept) {
    const std::string status = screen_row(24) + screen_row(25);
    door_print("mark");
    // DH and DL count from 0, so the request reaches row 25 and has to be cut off at row 23.
    pc::call_interrupt(pc::video_vector,
                       {.ah = pc::video::bios_scroll_up, .bh = 0x1F, .dh = 24, .dl = 79});
    EXPECT_EQ(screen_row(2), "");
    EXPECT_EQ(cell(23, 80).attribute, 0x1F);
    EXPECT_EQ(screen_row(24) + screen_row(25), status);

    pc::call_interrupt(pc::video_vector,
                       {.ah = pc::video::bios_write_cell, .al = 'x', .bl = 0x4E, .cl = 1});
    EXPECT_EQ(get_attr(), 0x4E);
}

TEST_F(Output, NoWayOfWritingScrollsOrOverwritesTheStatusRows) {
    const std::string status = screen_row(24) + screen_row(25);
    const std::function<void(std::string_view)> writers[] = {door_print, door_print_ansi,
                                                             dos::write_text};
    char letter = 'a';
    for (const auto& write : writers) {
        // Of the 81 letters 80 fill row 22 and one wraps to row 23. The letter changes each round,
        // so a writer that shows nothing cannot pass on the text of the one before.
        write(repeated("line\r\n", 30) + std::string(81, ++letter));
        EXPECT_EQ(screen_row(21), "line");
        EXPECT_EQ(screen_row(22), std::string(80, letter));
        EXPECT_EQ(screen_row(23), std::string(1, letter));
        EXPECT_EQ(screen_row(24) + screen_row(25), status);
    }
}

TEST_F(Output, CursorBelowTheWindowScrollsItOnceAndLandsOnItsLastRow) {
    door_print("mark");
    // The first call scrolls "mark" from row 2 to row 1, and a second scroll would lose it.
    // Position counts from 0: {22, 8} is row 23, column 9.
    for (int count = 0; count < 3; ++count) screen_goto(25, 9);
    EXPECT_EQ(pc::video::cursor(), (pc::video::Position{22, 8}));
    EXPECT_EQ(screen_row(1), "mark");
}

TEST_F(Output, WriteToStandardErrorIsShownAndCountedAsWritten) {
    // Carry goes in set, so the call itself has to clear it to report success.
    const pc::Registers answer =
        pc::call_interrupt(pc::dos_vector, {.ah = dos::write_to_handle,
                                            .bl = dos::standard_error_handle,
                                            .cl = 10,
                                            .carry = true,
                                            .text = "ten bytes!not these"});
    EXPECT_EQ(std::pair(+answer.ax(), answer.carry), std::pair(10, false));
    EXPECT_EQ(screen_row(2), "ten bytes!");
}

}  // namespace
