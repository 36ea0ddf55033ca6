/*
 * Checks that what is written to the PC's 80 by 25 screen reaches the host's terminal as the right
 * picture. Text goes in through the BIOS video interrupt or the video functions, and the resulting
 * terminal output is fed to a terminal model whose rows and cursor the tests read. Reading the
 * standard output consumes it, so each read gives what was painted since the last one. Positions
 * written count from 0, those read back from the model count from 1.
 */
#include "tests/support/screen.h"

#include <gtest/gtest.h>

#include "platform/pc/interrupts.h"
#include "platform/pc/machine.h"
#include "platform/pc/video.h"
#include "tests/fake_host/fake_host.h"

namespace {

using namespace pc;
using namespace std::chrono_literals;

void teletype(std::string_view text) {
    for (const char character : text) {
        call_interrupt(video_vector,
                       {.ah = video::bios_teletype, .al = static_cast<std::uint8_t>(character)});
    }
}

void write_at(video::Position position, std::string_view text) {
    video::move_cursor(position);
    teletype(text);
}

class LocalScreen : public testing::Test {
protected:
    void SetUp() override { power_on(Role::door); }

    // One model lasts for the whole test because the output carries changes: a new model would
    // lack what was painted earlier.
    const test::Screen& shown() {
        terminal_.feed(fake_host::standard_output());
        return terminal_;
    }

    test::Screen terminal_{test::Terminal::sysop};
};

TEST_F(LocalScreen, TheTeletypeWrapsAtOnceAndScrollsAtTheBottom) {
    write_at({1, 0}, "top");
    // The letters a, b and c fill the last three columns, and the cursor wraps at once, scrolling
    // the screen, so d lands at the start of row 25. The first backspace returns to d, the second
    // has nowhere to go, and D replaces d.
    write_at({24, 77}, "abcd\b\bD");
    EXPECT_EQ(shown().row(1), "top");
    EXPECT_EQ(shown().row(24), std::string(77, ' ') + "abc");
    EXPECT_EQ(shown().row(25), "D");
    EXPECT_EQ(shown().cursor(), (test::Place{25, 2}));
}

TEST_F(LocalScreen, ScrollingStaysInsideItsAreaAndOnTheScreen) {
    write_at({0, 0}, "aaa\r\nbbb\r\nccc");
    // The area is column 1 of rows 0 and 1. The b of the second row moves up into "aaa", a blank
    // takes its place, and the rest stays as it was.
    call_interrupt(video_vector, {.ah = video::bios_scroll_up, .al = 1, .cl = 1, .dh = 1, .dl = 1});
    EXPECT_TRUE(shown().text().starts_with("aba\nb b\nccc\n"));
    // Both the count and the lower right corner lie far beyond the screen. The area is cut to the
    // screen and cleared from row 1 down, while row 0 keeps its text.
    call_interrupt(video_vector,
                   {.ah = video::bios_scroll_up, .al = 200, .ch = 1, .dh = 255, .dl = 255});
    EXPECT_TRUE(shown().text().starts_with("aba\n\n\n"));
}

TEST_F(LocalScreen, EveryCharacterShowsAsOneGlyphAndNoneAsAControlCode) {
    test::Screen by_other_means(test::Terminal::caller);
    for (int code = 0; code < 256; ++code) {
        video::put_cell({code / 64, code % 64}, {static_cast<char>(code)});
        // Each row holds 64 codes, so three line breaks bring the second model to its third row
        // just as code 128 is due. Both models can then be compared row by row.
        if (code % 64 == 0 && code > 0) by_other_means.feed("\r\n");
        if (code >= 128) by_other_means.feed(std::string(1, static_cast<char>(code)));
    }
    EXPECT_TRUE(shown().row(1).starts_with(" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼ !\"#"));
    EXPECT_TRUE(shown().row(2).ends_with("{|}~⌂"));
    EXPECT_EQ(shown().row(3), by_other_means.row(3));
    EXPECT_EQ(shown().row(4), by_other_means.row(4));
}

TEST_F(LocalScreen, OnlyChangesArePainted) {
    EXPECT_EQ(fake_host::standard_output(), "") << "nothing to show yet";
    teletype("a");
    // Consumes the painting of "a", so that the next read can show that "b" is sent alone.
    shown();
    teletype("b");
    EXPECT_EQ(fake_host::standard_output(), "b");
    video::set_cursor_shape(video::CursorShape::block);
    EXPECT_EQ(fake_host::standard_output(), "\33[1 q");
}

TEST_F(LocalScreen, ASmallTerminalShowsThePartThatHoldsTheCursor) {
    write_at({0, 0}, "first");
    write_at({24, 70}, "last");
    shown();
    fake_host::resize_terminal(10, 40);
    delay(0ms);
    test::Screen small(test::Terminal::sysop, 10, 40);
    small.feed(fake_host::standard_output());
    // The cursor stands after "last", at row 24 and column 74. A view of 10 by 40 that ends there
    // begins at column 35, and "last", written at column 70, appears after 35 blanks.
    EXPECT_EQ(small.row(10), std::string(35, ' ') + "last");

    video::move_cursor({3, 0});
    small.feed(fake_host::standard_output());
    EXPECT_EQ(small.text(), "first" + std::string(10, '\n'));
}

TEST_F(LocalScreen, AShortTerminalKeepsTheRowsAskedForAtItsBottom) {
    for (int row = 0; row < video::rows; ++row)
        write_at({row, 0}, "row " + std::to_string(row + 1));
    video::keep_bottom_rows_in_view(2);
    fake_host::resize_terminal(24, 80);
    // The cursor is set counting from 0; the first row shown and the place on the small terminal
    // count from 1.
    struct Case {
        video::Position cursor;
        int first_row_shown;
        test::Place cursor_shown;
    };
    // With two rows kept, 22 of the 24 lines are left for the rows above. A cursor on row 23 needs
    // rows 2 to 23 there, while one on row 4 is served by rows 1 to 22.
    for (const Case& at : {Case{{22, 5}, 2, {22, 6}},
                           {{3, 0}, 1, {4, 1}},
                           {{0, 0}, 1, {1, 1}},
                           {{24, 79}, 2, {24, 80}},
                           {{23, 0}, 2, {23, 1}}}) {
        video::move_cursor(at.cursor);
        delay(0ms);
        test::Screen small(test::Terminal::sysop, 24, 80);
        small.feed(fake_host::standard_output());
        // The next pass starts with an empty model. Resizing, even to the same size, brings a full
        // repaint instead of the changes alone.
        fake_host::resize_terminal(24, 80);
        EXPECT_EQ(small.row(1), "row " + std::to_string(at.first_row_shown)) << at.cursor.row;
        EXPECT_EQ(small.row(22), "row " + std::to_string(at.first_row_shown + 21)) << at.cursor.row;
        EXPECT_EQ(small.row(23), "row 24");
        EXPECT_EQ(small.row(24), "row 25");
        EXPECT_EQ(small.cursor(), at.cursor_shown) << at.cursor.row;
    }

    // Without room above them, and once they are let go, the part that holds the cursor shows.
    video::move_cursor({3, 0});
    // Two lines cannot hold the two kept rows and the cursor's row as well, so rows 3 and 4 show.
    // Five lines with nothing kept show rows 1 to 5.
    for (const auto& [rows, kept] : {std::pair(2, 2), {5, 0}}) {
        video::keep_bottom_rows_in_view(kept);
        fake_host::resize_terminal(rows, 80);
        delay(0ms);
        test::Screen tiny(test::Terminal::sysop, rows, 80);
        tiny.feed(fake_host::standard_output());
        EXPECT_EQ(tiny.row(tiny.cursor().row), "row 4") << rows;
        EXPECT_EQ(tiny.row(rows), "row " + std::to_string(std::max(rows, 4))) << rows;
    }
}

TEST_F(LocalScreen, ATerminalThatFallsBehindHoldsNothingUpAndCatchesUp) {
    fake_host::set_terminal_reading(false);
    // Each pass must come back although the terminal accepts nothing. Once it reads again, one
    // more interrupt is enough to bring the latest picture.
    for (int count = 0; count < 100; ++count) {
        write_at({0, 0}, std::to_string(count));
        wait_for_interrupt();
    }
    fake_host::set_terminal_reading(true);
    wait_for_interrupt();
    EXPECT_EQ(shown().row(1), "99");
}

TEST_F(LocalScreen, ABorrowerStartsBelowThePictureWhichIsPaintedAgainAfterwards) {
    teletype("ours");
    const std::string picture = shown().text();
    {
        const TerminalLoan loan;
        EXPECT_FALSE(fake_host::terminal_is_taken());
        EXPECT_EQ(shown().cursor(), (test::Place{2, 1}));
        // Plays the borrower's own output by feeding the model directly. It must survive a second
        // untouched, which shows that nothing is painted during the loan.
        terminal_.feed("$ ls");
        delay(1s);
        EXPECT_EQ(shown().row(2), "$ ls");
    }
    EXPECT_TRUE(fake_host::terminal_is_taken());
    EXPECT_EQ(shown().text(), picture);
}

TEST(PlainText, IsUtf8WithoutControlCodesButTheLineFeed) {
    // The terminal is removed before power-on so that the machine starts without one.
    fake_host::remove_terminal();
    power_on(Role::utility);
    // ESC, the bell and the carriage return are dropped, but the printable "[2J" stays. In code
    // page 437, 0x82 is é and 0x9B is ¢.
    write_plain_output("\33[2J\a\x82\x9B\r\n");
    EXPECT_EQ(fake_host::standard_output(), "[2Jé¢\n");
}

}  // namespace
