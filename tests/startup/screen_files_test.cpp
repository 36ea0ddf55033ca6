// Which file of a screen is shown, and how a file is sent.
#include "door/app/screen/screen_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "door/app/startup/config.h"
#include "door/runtime/door_state.h"
#include "platform/dos/console.h"
#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "platform/pc/video.h"
#include "tests/startup/cells.h"
#include "tests/support/scratch.h"

namespace {

using test::screen_text;

using namespace door;

// DBFNAME gives the stem of the field screens, ORDERS, and screen_display has to be on for a
// screen to reach the cells.
class ScreenFiles : public testing::Test {
protected:
    ScreenFiles() {
        dos::boot(pc::Role::door);
        dos::change_directory(scratch.path().string());
        door_state.screen_display = true;
        config_record.DBFNAME = "ORDERS.DBF";
    }

    // Each file holds its own name.
    void write(const std::vector<std::string>& names) const {
        // The angle brackets make a shown file recognisable: a '<' among the cells means that one
        // was sent, and the name behind it tells which.
        for (const std::string& name : names) scratch.write(name, "<" + name + ">");
    }

    test::Scratch scratch;
};

TEST_F(ScreenFiles, FieldScreenIsTheMostParticularOneThatExists) {
    // The return value is kept apart from what is shown, because the two can differ: in the last
    // case the result is true though nothing appears.
    struct Case {
        bool ansi;
        bool profile_run;
        bool profile_field;
        std::vector<std::string> files;
        std::string shown;  // none: nothing
        bool exists;
    };
    // The stem gets a D for the profile and a G for ANSI, and the extension is the field's number
    // counted from 1. An ANSI caller gets the G file first and the plain one next. Another caller
    // is never given the G file, even when it is the sole match.
    const Case cases[] = {
        {true, false, false, {"ORDERSG.12", "ORDERS.12"}, "ORDERSG.12", true},
        {true, false, false, {"ORDERS.12", "ORDERSD.12"}, "ORDERS.12", true},
        {false, false, false, {"ORDERSG.12", "ORDERS.12"}, "ORDERS.12", true},
        {false, false, false, {"ORDERSG.12", "ORDERSD.12", "ORDERS.2"}, "", false},
        {true, true, true, {"ORDERSDG.12", "ORDERSD.12", "ORDERSG.12"}, "ORDERSDG.12", true},
        {true, true, true, {"ORDERSD.12", "ORDERSG.12", "ORDERS.12"}, "ORDERSD.12", true},
        {true, true, true, {"ORDERSG.12", "ORDERS.12"}, "", false},
        // Outside the profile nothing is shown, and the last name looked at tells.
        {false, true, false, {"ORDERSD.12"}, "", false},
        {false, true, false, {"ORDERS.12"}, "", true},
    };
    for (const Case& test : cases) {
        const std::string trace =
            test.files.front() + (test.ansi ? " ansi" : "") + (test.profile_run ? " profile" : "");
        SCOPED_TRACE(trace);
        // The cases share one scratch directory, so files of the case before must go or they could
        // be found in place of the expected ones.
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
            std::filesystem::remove(entry.path());
        }
        write(test.files);
        door_state.caller_ansi = test.ansi;
        dos::console::clear();

        // Field 11 counts from 0, hence the extension 12 in the names above.
        EXPECT_EQ(show_field_screen(11, test.profile_run, test.profile_field), test.exists);
        const std::string text = screen_text();
        if (test.shown.empty()) {
            EXPECT_EQ(text.find('<'), std::string::npos) << text;
            // Only the ordinary entry ends the line without a screen.
            EXPECT_EQ(dos::console::cursor_row(), test.profile_run ? 1 : 2);
        } else {
            EXPECT_THAT(text, testing::StartsWith("\n<" + test.shown + ">\n")) << text;
        }
    }
}

TEST_F(ScreenFiles, NameWithAnExtensionIsTriedAloneAndFilesGoInPieces) {
    // Two files with the same stem are there to tempt a search by other extensions, which must not
    // happen once the name has its own.
    write({"MENU.SCR", "MENU.BBS"});
    EXPECT_FALSE(show_screen_file("MENU.TXT"));

    // A NUL ends its piece, and the next piece begins 255 bytes after the first.
    scratch.write("NOTE.TXT", "Before" + std::string(1, '\0') + std::string(248, '-') + "After");
    // "Before", the NUL and the dashes make 6 + 1 + 248 = 255 bytes, so "After" starts the second
    // piece. The dashes lie behind the NUL in the first piece and are dropped.
    dos::console::clear();
    EXPECT_TRUE(show_screen_file("NOTE.TXT"));
    EXPECT_THAT(screen_text(), testing::StartsWith("\nBeforeAfter\n"));
}

}  // namespace
