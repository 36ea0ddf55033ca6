// The sample board, as a sysop first meets it: through the demo, and from an installation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/board.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The end of the prompt that waits for any key.
constexpr std::string_view any_key = "] to continue";

void enter_swap_shop(Peer& sysop) {
    sysop.expect_on_screen("H A R B O U R").send("1\r");
    sysop.expect_on_screen(any_key).send(" ").expect_on_screen("Your command?");
}

TEST(SampleBoard, DemoKeepsItsRecordsFromRunToRun) {
    const Scratch scratch;
    const Launch demo{.command = {SOURCE_DIR "/scripts/demo", scratch.path("demo")},
                      .console = Console::terminal};
    Program first(demo);
    enter_swap_shop(first.sysop());
    // The answers are the title, type 2 (Wanted), category 1 (Boats), one line of text and /S to
    // save it.
    first.sysop().send("A\rBrass barometer\r2\r1\rAny size.\r/S\r");
    first.sysop()
        .expect_on_screen(any_key)
        .send(" n\r")
        .expect_on_screen("Your command?")
        .send("Q\r");
    // The table is read only after the program has ended. The second run uses the same directory,
    // so it has to find this entry.
    ASSERT_EQ(first.finish(), 0);
    EXPECT_THAT(read_table(scratch.path("demo/SWAP.DBF")).back(),
                ElementsAre("Brass barometer", "Wanted", "", "Boats", "Any size.\r\n ",
                            "HARBOUR SYSOP", "555-0101", testing::SizeIs(8)));

    Program second(demo);
    enter_swap_shop(second.sysop());
    second.sysop().send("B\r").expect_on_screen("Brass barometer");
    EXPECT_FALSE(scratch.exists("demo/ERROR.LOG"));
}

// Root hands the installation to nobody in particular, since no sysop should need to be root.
Launch as_ordinary_user(Launch launch, const Scratch& home) {
    if (geteuid() != 0) return launch;
    output_of({"chown", "-R", "nobody", home.path()});
    launch.command.insert(launch.command.begin(), {"setpriv", "--reuid=nobody", "--clear-groups"});
    return launch;
}

TEST(SampleBoard, InstallationTakesAnOrderWithItsFile) {
    const Scratch home;
    // The blank in the prefix checks that the installed program copes with one in its own path.
    output_of({"cmake", "--install", SOURCE_DIR "/build", "--prefix", home.path("my door")});
    home.write("poster.ps", "%!PS");
    const std::string board = home.path("my door/share/kivvex/board");
    Program call(as_ordinary_user({.command = {home.path("my door/bin/KIVVEX"), "KALDRO", "2"},
                                   .directory = board,
                                   .line = Line::socket},
                                  home));

    // The prompts have to be met in this order; a bare return takes what the form offers.
    Peer& caller = call.caller().answer("The print desk", "2\r").answer(any_key, " ");
    caller.answer("Your command?", "A\r")
        .answer("(Y/N)", "n\r")
        .answer("Title", "Lunch posters\r")
        .answer("[60", "\r");
    caller.answer("entry to change", "\r").answer("Needed by", "12/24/95\r").answer("]uit", "1\r");
    caller.answer("File name", "poster.ps\r").answer("Notes", "\033").answer(any_key, " ");
    caller.answer("another", "n\r").expect("Start your upload");
    // The upload is a real one by sz, started only after the board has asked for it. It runs in
    // home, where poster.ps lies.
    EXPECT_EQ(caller.hand_to({"sz", "poster.ps"}, home.path()), 0);
    caller.answer("Your command?", "Q\r");
    EXPECT_EQ(call.finish(), 0);

    // The file is stored under its name in upper case, with the four bytes written above
    // unchanged.
    EXPECT_EQ(output_of({"unzip", "-p", "ATTACH/104.ZIP", "POSTER.PS"}, board), "%!PS");
    EXPECT_THAT(read_file(board + "/ATTACH/REPORT"),
                testing::AllOf(HasSubstr("Deliver to : The Galley"), HasSubstr("Attach OK")));
    EXPECT_FALSE(std::filesystem::exists(board + "/ERROR.LOG"));
}

}  // namespace
}  // namespace test
