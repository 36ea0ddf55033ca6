// The caller's line, on real sockets, pipes and pseudo-terminals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "probe.h"

namespace {

using namespace test;

// Each block of 256 starts one value later than the last: index 255 gives 255, but 256 gives 1. A
// lost or repeated block therefore changes the text, which a plain repetition would hide in all
// but its length.
std::string every_byte(std::size_t length = 256) {
    std::string bytes;
    for (std::size_t index = 0; index < length; ++index) {
        bytes += static_cast<char>(index + index / 256);
    }
    return bytes;
}

// Waits for the length only; the comparison then catches wrong bytes as well as surplus ones that
// have arrived.
void expect_echo(Peer& caller, const std::string& bytes) {
    caller.wait_until([&] { return caller.received().size() >= bytes.size(); }, "the echo");
    EXPECT_TRUE(caller.received() == bytes);
}

class RealPort : public testing::TestWithParam<const char*> {
protected:
    Program door_{
        {.command = {probe, GetParam()}, .console = Console::terminal, .line = Line::socket}};
};

TEST_P(RealPort, EveryByteValuePassesBothWaysAndTheCarrierHoldsUntilTheLastIsRead) {
    const std::string bytes = every_byte(20'000);
    // The input ends right behind the bytes, so the door learns of the loss while much of the echo
    // may still be due. It must finish the echo before it exits.
    door_.caller().send(bytes).end_input();
    EXPECT_EQ(door_.finish(), carrier_lost);
    EXPECT_TRUE(door_.caller().received() == bytes);
}

TEST_P(RealPort, ACallerWhoStopsReadingLowersCtsAndLosesNothing) {
    // Not through the peer, which would read meanwhile.
    std::string bytes;
    // The loop sends without reading any echo, so the echo piles up until the door sees CTS fall.
    // The sysop's side is read by hand, both to find that message and to keep the door's painting
    // from filling the terminal.
    Screen shown(Terminal::sysop);
    while (!shown.shows("CTS fell") && door_.running()) {
        const std::string block = every_byte();
        if (write(door_.caller().descriptor(), block.data(), block.size()) > 0) bytes += block;
        char painted[4096];
        const ssize_t count = read(door_.sysop().descriptor(), painted, sizeof painted);
        if (count > 0) shown.feed({painted, static_cast<std::size_t>(count)});
    }
    expect_echo(door_.caller(), bytes);
}

TEST_P(RealPort, ACallerWhoGoesAwayDropsTheCarrierAndRaisesNoSignal) {
    // The door is still echoing when its peer closes. An unhandled SIGPIPE would end it by a
    // signal instead of with `carrier_lost`.
    door_.caller().send(every_byte(20'000)).hang_up();
    EXPECT_EQ(door_.finish(), carrier_lost);
}

// The port's name is both the probe's argument and the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(, RealPort, testing::Values("uart", "fossil", "digiboard"),
                         [](const auto& test) { return test.param; });

TEST(RealLine, ATerminalIsMadeRawGetsNothingButTheCallersBytesAndIsGivenBack) {
    Program door({.command = {"sh", "-c", "exec \"$0\" uart 2>/dev/tty", probe},
                  .line = Line::stdio_terminal});
    Peer& caller = door.caller();
    // The bytes include Ctrl-C and carriage return, which a cooked terminal would turn into a
    // signal or another character, so nothing is sent before raw mode.
    caller.wait_until([&] { return !is_cooked(caller); }, "raw mode");
    expect_echo(caller.send(every_byte()), every_byte());
    door.signal(SIGTERM);
    EXPECT_EQ(door.finish(), 0);
    // Compared again after the exit, so that anything written to the caller on the way out would
    // show.
    EXPECT_EQ(caller.received(), every_byte());
    EXPECT_TRUE(is_cooked(caller));
}

TEST(RealLine, ADeviceIsOpenedByItsPath) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string device = ptsname(master);
    // Holds the device side open, so the master does not report a hang-up before the door has
    // opened it. `O_NOCTTY` keeps it from becoming the test's controlling terminal.
    const int kept_open = open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    Program door({.command = {probe, "uart"}, .environment = {"KIVVEX_LINE=" + device}});
    Peer caller(door, master, Terminal::caller, 25);
    // A terminal that is still cooked would turn this carriage return into a newline.
    caller.wait_until([&] { return !is_cooked(caller); }, "raw mode").send("\r");
    char echoed = 0;
    caller.wait_until([&] { return read(master, &echoed, 1) == 1; }, "the echo");
    EXPECT_EQ(echoed, '\r');
    close(kept_open);
    caller.hang_up();
    EXPECT_EQ(door.finish(), carrier_lost);
}

TEST(RealLine, TwoPipesCarryItAndABrokenOneIsALostCarrier) {
    // In the first pipeline the line is read from 4 and written to 5, and the end of `hello` ends
    // the door. In the second, `head` leaves after "y\ny\n"; `yes` never stops by itself, so only
    // the broken output can end the door.
    const std::string script = "printf hello | KIVVEX_LINE=fd:4,5 $0 uart 4<&0 5>&1 | cat; " +
                               std::string("yes | KIVVEX_LINE=stdio $0 fossil | head -c 4");
    EXPECT_EQ(output_of({"sh", "-c", script, probe}), "helloy\ny\n");
}

TEST(RealLine, WithoutASettingThereIsNoCarrier) {
    Program door({.command = {probe, "uart"}});
    EXPECT_EQ(door.finish(), carrier_lost);
    EXPECT_EQ(door.errors(), "unseen\n");
}

TEST(RealLine, ASettingThatCannotBeUsedGetsOneLineAndExitCode1) {
    const std::pair<std::string, std::string> cases[] = {
        {"COM1", "expected stdio, fd:N or the path of a serial device"},
        {"fd:", "expected stdio, fd:N or the path of a serial device"},
        {"fd:3x", "expected stdio, fd:N or the path of a serial device"},
        {"fd:99", "the descriptor is not open"},
        {"/dev/null", "not a serial device"},
        {"/dev/no-such-port", "No such file or directory"},
    };
    for (const auto& [setting, reason] : cases) {
        Program door({.command = {probe, "uart"}, .environment = {"KIVVEX_LINE=" + setting}});
        EXPECT_EQ(door.finish(), 1);
        // The exact text also rules out the probe's own "unseen", so the program ends before it
        // gets that far.
        EXPECT_EQ(door.errors(), "KIVVEX_LINE=" + setting + ": " + reason + "\n");
    }
}

}  // namespace
