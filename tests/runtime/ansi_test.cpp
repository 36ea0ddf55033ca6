/*
 * Checks ansi_dispatch, which reads the text after an ESC, passes the sequence on to the caller
 * and acts it out on the local console. The fixture's dispatch puts the text into the shared
 * ansi_context, then collects both the forwarded sequence and the text left unread. Cursor,
 * colours, saved position and wrap mode persist between calls, so tests build up a state one
 * sequence at a time.
 */
#include "door/runtime/ansi.h"

#include "platform/dos/console.h"
#include "tests/runtime/call_fixture.h"

namespace {

namespace console = dos::console;

class Ansi : public CallTest {
protected:
    // Rows 24 and 25 stay outside the window, so a sequence that aims at them is refused. The base
    // class has booted the machine by now.
    Ansi() { console::set_window(1, 1, 80, 23); }

    // Takes what follows the ESC, and gives what the caller gets.
    static std::string dispatch(const std::string& text, bool colours_on = true) {
        ansi_context.ansi_text_ptr = text;
        ansi_dispatch(colours_on);
        rest = ansi_context.ansi_text_ptr;
        return ansi_context.ansi_sequence;
    }

    static std::pair<int, int> cursor() {
        return {console::cursor_row(), console::cursor_column()};
    }

    static inline std::string rest;
};

TEST_F(Ansi, MovesTheCursorButNeverOutOfTheWindow) {
    // A move that would leave the window is dropped whole, not cut short: from column 10, 70 steps
    // reach column 80 but 99 do nothing. A missing column counts as 1, a missing row makes the
    // move void. In the last entry the A is inside quotes and so is no command.
    const std::map<std::string, std::pair<int, int>> from_12_10 = {{"[A", {11, 10}},
                                                                   {"[3B", {15, 10}},
                                                                   {"[70C", {12, 80}},
                                                                   {"[9D", {12, 1}},
                                                                   {"[0A", {12, 10}},
                                                                   {"[99C", {12, 10}},
                                                                   {"[99999999999C", {12, 10}},
                                                                   {"[H", {1, 1}},
                                                                   {"[5;H", {5, 1}},
                                                                   {"[;5H", {12, 10}},
                                                                   {"[23;80f", {23, 80}},
                                                                   {"[24;1H", {12, 10}},
                                                                   {"[2J", {1, 1}},
                                                                   {"[J", {12, 10}},
                                                                   {"[u", {12, 10}},
                                                                   {"[\"A;\"p", {12, 10}}};
    for (const auto& [sequence, place] : from_12_10) {
        // Takes the column first, unlike the pairs in this test. Each sequence needs the same
        // start because the one before may have moved the cursor.
        console::move_cursor(10, 12);
        // A sequence that moves nothing is still forwarded unchanged.
        EXPECT_EQ(dispatch(sequence + "next"), '\x1b' + sequence);
        EXPECT_EQ(cursor(), place) << sequence;
        EXPECT_EQ(rest, "next");
    }
}

TEST_F(Ansi, SavesRestoresAndReportsThePosition) {
    // With a parameter, s and u neither save nor restore. The cursor therefore stays at home until
    // the plain [u brings back 12;5.
    for (const char* sequence : {"[12;5H", "[s", "[H", "[1s", "[1u"}) dispatch(sequence);
    // The caller gets the position itself in place of the request, while [5n below is passed on as
    // it came.
    EXPECT_EQ(dispatch("[6n"), "\x1b[1;1R");
    dispatch("[u");
    EXPECT_EQ(dispatch("[6n"), "\x1b[12;5R");
    EXPECT_EQ(dispatch("[5n"), "\x1b[5n");
}

TEST_F(Ansi, EraseLineSparesTheLastColumn) {
    console::write(std::string(80, 'x'));
    // [0K erases nothing, or the x in column 2 would be gone. [C then steps to column 3, and [K
    // blanks columns 3 to 79, which are 77.
    for (const char* sequence : {"[1;2H", "[0K", "[C", "[K"}) dispatch(sequence);
    EXPECT_EQ(screen_row(1), "xx" + std::string(77, ' ') + "x");
    EXPECT_EQ(cursor(), std::pair(1, 3));
}

TEST_F(Ansi, ColoursApplyInOrderAndOnlyWhileTheyAreOn) {
    // The high digit is the background with the blink bit, the low one the foreground. [5;41m
    // turns 0x1F into 0xCF: red ground 4, blink 8, and the bright white F kept. An empty parameter
    // in front resets, as in [;1m, but a bare [m or an empty last one does not.
    const std::map<std::string, int> from_bright_white_on_blue = {
        {"[0;1;44;33m", 0x1E}, {"[7m", 0x70},    {"[2m", 0x07},
        {"[8m", 0x00},         {"[5;41m", 0xCF}, {"[m", 0x1F},
        {"[;1m", 0x0F},        {"[38m", 0x1F},   {"[1;40;32;m", 0x0A}};
    for (const auto& [sequence, attribute] : from_bright_white_on_blue) {
        dispatch("[0;1;37;44m");
        // With colours off, nothing is sent and the attribute stays, which leaves the same start
        // for the second dispatch.
        EXPECT_EQ(dispatch(sequence, false), "");
        EXPECT_EQ(console::attribute(), 0x1F);
        EXPECT_EQ(dispatch(sequence), '\x1b' + sequence);
        EXPECT_EQ(console::attribute(), attribute) << sequence;
    }
}

TEST_F(Ansi, NotesTheWrapMode) {
    dispatch("[=7l");
    // Without a ? in front, 7h must not switch the wrap mode on.
    dispatch("[7h");
    EXPECT_FALSE(ansi_context.ansi_line_wrap);
    dispatch("[?7h");
    EXPECT_TRUE(ansi_context.ansi_line_wrap);
}

TEST_F(Ansi, BrokenSequencesAreForwardedAsFarAsTheyGotAndNotActedOut) {
    const std::string fifteen = '[' + repeated("2;", 15);
    // With the ESC this makes 80 characters, and the sequence is broken off there.
    const std::string eighty = '[' + std::string(78, '0');
    // The suffix s keeps the zero byte inside the string. A sixteenth parameter is still forwarded
    // with its command, but a semicolon after it breaks the sequence off. Text that does not begin
    // with a bracket loses its first character.
    const std::tuple<std::string, std::string, std::string> text_forwarded_rest[] = {
        {"", "", ""},
        {"xy", "", "y"},
        {"[5;", "[5;", ""},
        {"[5\0H"s, "[5", "\0H"s},
        {"[1\"A\"B", "[1\"", "A\"B"},  // a quote begins a parameter or ends the sequence
        {"[\"A\"5B", "[\"A\"5", "B"},
        {fifteen + "2Hx", fifteen + "2H", "x"},
        {fifteen + ";Hx", fifteen + ";", "Hx"},
        {eighty + "2B", eighty, "2B"}};
    for (const auto& [text, forwarded, left] : text_forwarded_rest) {
        EXPECT_EQ(dispatch(text), '\x1b' + forwarded);
        EXPECT_EQ(rest, left);
        EXPECT_EQ(cursor(), std::pair(1, 1));
    }
    // Fifteen parameters are still acted out, and H uses the first two, 2 and 2. With sixteen the
    // cursor stayed where it was.
    dispatch(fifteen + "H");
    EXPECT_EQ(cursor(), std::pair(2, 2));
}

TEST_F(Ansi, SequenceThatAPieceCutsOffGoesOnInTheScreenFile) {
    scratch.write("SCREEN", "0;7Hrest");
    dos::File file(scratch.path("SCREEN"));
    // When the text runs out, reading goes on in the file: "[1" and "0;7H" make [10;7H. The file
    // is read no further than the H, so "rest" is still there.
    ansi_context.ansi_from_file = true;
    ansi_context.ansi_file_handle = &file;
    EXPECT_EQ(dispatch("[1"), "\x1b[10;7H");
    EXPECT_EQ(cursor(), std::pair(10, 7));
    EXPECT_EQ(file.read_up_to(10), "rest");
    // The file is now at its end too, so the sequence is forwarded as far as it got.
    EXPECT_EQ(dispatch("[1"), "\x1b[1");
}

}  // namespace
