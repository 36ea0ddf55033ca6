// The start of the door in surroundings that the real host never offers, and at a set time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>

#include "door/app/screen/prompts.h"
#include "door/app/startup/config.h"
#include "door/app/startup/environment.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/console.h"
#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/video.h"
#include "tests/fake_host/fake_host.h"
#include "tests/startup/cells.h"
#include "tests/support/board.h"

namespace {

using test::screen_text;

using namespace door;
using testing::HasSubstr;
using testing::StartsWith;

// The software that the handlers below pretend is present. It is global because an interrupt
// handler is a plain function and cannot reach the fixture.
struct Loaded {
    bool share = false;
    bool netware = false;
    bool desqview = false;
} loaded;

// The handlers found at the start of a test, to which the ones below pass on what they do not
// answer themselves.
pc::InterruptHandler dos_services = nullptr;
pc::InterruptHandler video_bios = nullptr;
// Once set, this stays set through the test, so the DESQview case has to come last in the table: a
// case after it would see the earlier drawing.
bool bios_has_drawn = false;

// The answer "loaded" is FFh in AL. For other questions the registers stay as they came, which the
// caller takes as "not there".
void multiplex(pc::Registers& registers) {
    if (registers.ax() == 0x1000 && loaded.share) registers.al = 0xFF;
    if (registers.ax() == 0x7A00 && loaded.netware) registers.al = 0xFF;
}

// For a loaded DESQview the greeting is swallowed and AL stays 01h. Without it the greeting goes
// to DOS like every other call, and DOS gives its own answer.
void task_switcher(pc::Registers& registers) {
    const bool greeted = registers.ax() == 0x2B01 && registers.cx() == 0x4445 &&
                         registers.dh == 0x53 && registers.dl == 0x51;
    if (!greeted || !loaded.desqview) dos_services(registers);
}

// Notes a cell written through the BIOS and then lets the real handler draw it, so that
// screen_text still sees the text.
void watch_video(pc::Registers& registers) {
    bios_has_drawn |= registers.ah == pc::video::bios_write_cell;
    video_bios(registers);
}

class Surroundings : public testing::Test {
protected:
    Surroundings() {
        dos::boot(pc::Role::door);
        dos::change_directory(board.path().string());
        // The old vectors are fetched before the new ones are set. In the other order
        // task_switcher and watch_video would call themselves without end.
        dos_services = pc::get_int_vector(pc::dos_vector);
        video_bios = pc::get_int_vector(pc::video_vector);
        pc::set_int_vector(pc::multiplex_vector, multiplex);
        pc::set_int_vector(pc::dos_vector, task_switcher);
        pc::set_int_vector(pc::video_vector, watch_video);
    }

    test::Board board;
};

TEST_F(Surroundings, AreListedAndDesqviewGetsItsScreenThroughTheBios) {
    const std::pair<Loaded, std::string> cases[] = {
        {{.share = true}, " \xf9 File sharing found.\n \xf9 The screen is written directly.\n"},
        {{.netware = true}, " \xf9 NetWare found.\n \xf9 The screen is written directly.\n"},
        {{true, true, true}, " \xf9 File sharing and NetWare found.\n \xf9 DESQview found"}};
    load_prompts();
    for (const auto& [software, listed] : cases) {
        loaded = software;
        // The check asks the handlers, so loaded must be set before it. list_environment then
        // prints what the check found.
        check_environment();
        dos::console::clear();
        list_environment();
        EXPECT_THAT(screen_text(), StartsWith("\n" + listed));
        EXPECT_EQ(bios_has_drawn, software.desqview);
    }
}

TEST_F(Surroundings, WithoutAWayToShareFilesTheDoorDoesNotRun) {
    const auto start = [] {
        // The door ends inside check_environment, in a child process whose screen is lost with it.
        // EXPECT_EXIT compares the error stream, so the cells are copied there at exit.
        std::atexit([] { std::cerr << screen_text(); });
        check_environment();
    };
    EXPECT_EXIT(start(), testing::ExitedWithCode(1),
                "requires that DOS SHARE be loaded\nor Novell\\.  We recommend");
}

TEST_F(Surroundings, ReportsAreDatedAndAppendedAndShownEvenWithoutALog) {
    fake_host::set_wall_clock(
        {.year = 1994, .month = 7, .day = 3, .hour = 9, .minute = 5, .second = 3});
    // The percent sign must come out as it is: the report's text may not be used as a format.
    error_report("100%s");
    error_report("Second");
    EXPECT_THAT(
        board.error_log(),
        HasSubstr("-\r\n* AN ERROR HAS OCCURED - ERROR REPORT on 07/03/1994 at  9:05:05 :"));
    EXPECT_THAT(board.error_log(), HasSubstr("\r\nTask : 100%s\r\n"));
    // The pattern covers the whole log: 16 lines for the two reports, none of them blank, so the
    // second was added behind the first and did not replace it.
    EXPECT_THAT(board.error_log(), testing::MatchesRegex("(\r\n[^\r\n]+){16}"));

    // The directory GONE does not exist, so the log cannot be opened. The failure is shown first
    // and the report follows on the screen.
    config_record.error_log = "GONE\\ERROR.LOG";
    error_report("Third");
    EXPECT_THAT(screen_text(),
                HasSubstr("\nERROR - CAN NOT OPEN/CREATE/APPEND to GONE\\ERROR.LOG\n* AN"));
    EXPECT_THAT(screen_text(), HasSubstr("\nTask : Third\n"));
}

}  // namespace
