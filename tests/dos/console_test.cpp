// The text console and DOS character output, on the fake host.
#include "platform/dos/console.h"

#include <gtest/gtest.h>

#include "platform/dos/standard_output.h"
#include "platform/dos/system.h"
#include "platform/dos/text.h"
#include "platform/pc/interrupts.h"
#include "tests/fake_host/fake_host.h"

namespace {

using namespace dos;
using namespace std::chrono_literals;
namespace video = pc::video;

// Takes rows counted from 1, while video cells count from 0. A cleared row gives an empty string,
// since trailing blanks are trimmed.
std::string row(int number) {
    std::string text;
    for (int column = 0; column < video::columns; ++column) {
        text += video::cell_at({number - 1, column}).character;
    }
    return std::string(trim_right(text));
}

class ConsoleDrawing : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(DirectVideo, ConsoleDrawing, testing::Bool());

TEST_P(ConsoleDrawing, StaysInsideTheWindow) {
    boot(pc::Role::door);
    console::set_direct_video(GetParam());
    console::move_cursor(1, 24);
    console::write("status");
    console::set_window(1, 1, 80, 23);
    console::set_background(video::blue);
    console::set_foreground(video::yellow);

    console::move_cursor(1, 23);
    // This move below the window and the next one to column 0 are ignored, so the x's start at
    // column 1 of row 23. The 80th wraps at once and scrolls them up to row 22.
    console::move_cursor(1, 24);
    console::move_cursor(0, 5);
    console::write(std::string(80, 'x'));
    EXPECT_EQ(row(22), std::string(80, 'x')) << "column 80 wraps at once";
    // The first backspace has no effect at column 1, and the second lets c replace b. The line
    // feed keeps column 3, so defg ends with the cursor at column 7; two backspaces lead to 5,
    // where the clearing removes fg.
    console::write("\bab\bc\ndefg\b\b");
    console::clear_to_end_of_line();
    EXPECT_EQ(row(22), "ac");
    EXPECT_EQ(row(23), "  de");
    EXPECT_EQ(console::cursor_column(), 5);
    EXPECT_EQ(video::cell_at({22, 2}).attribute, 0x1E);

    console::clear();
    EXPECT_EQ(row(23), "");
    EXPECT_EQ(console::cursor_row(), 1);
    EXPECT_EQ(row(24), "status");
}

TEST(Console, ReadsKeysUntilNoneCanCome) {
    boot(pc::Role::utility);
    fake_host::after(3s, [] {
        fake_host::press('a');
        fake_host::press(pc::key::page_up);
        fake_host::close_terminal();
    });
    // Keys pressed before the terminal closed are still delivered, in order; only then does a read
    // give nothing.
    EXPECT_EQ(console::read_key(), 'a');
    EXPECT_EQ(console::read_key(), pc::key::page_up);
    EXPECT_EQ(console::read_key(), std::nullopt);
}

TEST(Console, CtrlBreakEndsTheWaitForAKey) {
    boot(pc::Role::utility);
    fake_host::after(1s, fake_host::press_ctrl_break);
    EXPECT_EQ(console::read_key(), std::nullopt);
}

TEST(Console, AnUnseenDoorSpeaksOnlyInAlerts) {
    fake_host::remove_terminal();
    boot(pc::Role::door);
    console::write("progress");
    write_text("more");
    console::alert("Cannot start\r\n");
    EXPECT_EQ(fake_host::standard_output(), "");
    EXPECT_EQ(fake_host::standard_error(), "Cannot start\n");
}

TEST(Console, ARedirectedUtilityWritesPlainText) {
    fake_host::remove_terminal();
    boot(pc::Role::utility);
    // Sequences and the bell are dropped, and byte C4 comes out as the UTF-8 form of its DOS line
    // character.
    write_text("\x1b[1m\x1b[33mName\a\xC4\n");
    console::write("next");
    EXPECT_EQ(fake_host::standard_output(), "Name─\nnext");
}

TEST(AnsiDriver, ActsOutSequences) {
    struct Case {
        const char* text;
        video::Position cursor;
        video::Attribute attribute = video::plain;
    };
    // Positions count from 0. In the second case the omitted row means 1, giving {0, 2}; down 2,
    // up 1, left 9 stopped at the edge and right 1 end at {1, 1}. A bare m resets the attribute,
    // but the empty parameter after 31 does not.
    const Case cases[] = {
        {"\x1b[5;12H", {4, 11}},
        {"\x1b[;3f\x1b[2B\x1b[A\x1b[9D\x1b[C", {1, 1}},
        {"\x1b[99999999999B\x1b[500C\x1b[D", {24, 78}},
        {"\x1b[3;3H\x1b[s\n\x1b[u", {2, 2}},
        {"ab\t", {0, 8}},
        {"\x1b[1;80Hx", {1, 0}},
        {"\x1b[1;44;33m", {}, 0x1E},
        {"\x1b[5;31;m", {}, 0x84},
        {"\x1b[1;32m\x1b[m", {}},
        {"\x1b[0;59;\"del *.*\";13p\x1b[=7h\x1b[6n", {}},
    };
    boot(pc::Role::door);
    for (const auto& [text, cursor, attribute] : cases) {
        // Every case starts from plain colours and the top left corner, which the cases without a
        // cursor of their own rely on.
        write_text("\x1b[0m\x1b[2J");
        write_text(text);
        EXPECT_EQ(video::cursor(), cursor) << text + 1;
        put_character('#');
        EXPECT_EQ(video::cell_at(cursor), (video::Cell{'#', attribute})) << text + 1;
    }
    EXPECT_EQ(row(25), "");
    write_text("\r" + std::string(79, 'x') + "\x1b[1;3H\x1b[K");
    EXPECT_EQ(row(1), "xx");
}

pc::InterruptHandler video_bios;
int line_feeds_seen = 0;

TEST(AnsiDriver, ShowsAVideoHookEveryLineFeedEvenThatOfAWrap) {
    boot(pc::Role::door);
    video_bios = pc::get_int_vector(pc::video_vector);
    pc::set_int_vector(pc::video_vector, [](pc::Registers& registers) {
        line_feeds_seen += registers.ah == video::bios_teletype && registers.al == '\n';
        video_bios(registers);
    });
    // One line feed is written, and 80,000 characters at 80 to a row wrap 1,000 times, which makes
    // 1,001.
    write_text("\n" + std::string(80'000, 'x'));
    EXPECT_EQ(line_feeds_seen, 1001);
}

}  // namespace
