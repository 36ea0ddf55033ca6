// The sysop's terminal, on a real pseudo-terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "probe.h"

namespace {

using namespace test;
using namespace std::chrono_literals;

Launch on_terminal(int rows = 25) {
    return {.command = {probe, "local"}, .console = Console::terminal, .rows = rows};
}

TEST(RealTerminal, ShowsColoursBoxesAndTheCursorOn25RowsAndOn24) {
    for (const int rows : {25, 24}) {
        Program door(on_terminal(rows));
        const Screen& screen = door.sysop().expect_on_screen("╔═╗").settle().screen();
        EXPECT_EQ(screen.row(1), rows == 25 ? "top" : "");
        EXPECT_EQ(screen.row(rows), "╔═╗");
        EXPECT_EQ(screen.cursor(), (Place{rows, 4}));
        const Look look = screen.look({rows, 1});
        EXPECT_EQ(look.foreground, Ink::yellow);
        EXPECT_EQ(look.background, Ink::blue);
        EXPECT_TRUE(look.bright && look.blink);

        door.sysop().send("a").expect_on_screen("top");
    }
}

TEST(RealTerminal, TheTerminalsOwnControlKeysAndALoneEscapeReachTheProgram) {
    Program door(on_terminal());
    door.sysop().expect_on_screen("top");
    for (const char key : {'\23', '\21', '\26', '\32', '\34', '\4', '\r', '\33'}) {
        door.sysop().send({&key, 1}).expect_on_screen("key " + std::to_string(key) + "\n");
    }
}

TEST(RealTerminal, CtrlCAndSignalsEndInOrderWithTheLastScreenLeftStanding) {
    for (const int signal : {0, SIGINT, SIGTERM, SIGHUP}) {
        Program door(on_terminal());
        door.sysop().expect_on_screen("top");
        EXPECT_FALSE(is_cooked(door.sysop()));
        if (signal == 0) door.sysop().send("\3");
        door.signal(signal);
        EXPECT_EQ(door.finish(), 0);
        EXPECT_TRUE(is_cooked(door.sysop()));
        EXPECT_EQ(door.sysop().screen().row(24), "╔═╗");
        EXPECT_EQ(door.sysop().screen().cursor(), (Place{25, 1}));
        EXPECT_EQ(door.sysop().screen().look({25, 1}).background, Ink::unset);
    }
}

struct Orphan {
    pid_t pid;
    ~Orphan() { kill(pid, SIGKILL); }
};

struct Usage {
    char state = 0;
    long cpu_ticks = 0;  // in user and system mode, in the host's clock ticks
};

// The program's name has no blank, so the fields can be taken one by one.
Usage usage_of(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    Usage usage;
    stat >> field >> field >> usage.state;
    constexpr int fields_before_user_time = 10;
    for (int skipped = 0; skipped < fields_before_user_time; ++skipped) stat >> field;
    long user = 0, system = 0;
    stat >> user >> system;
    usage.cpu_ticks = user + system;
    return usage;
}

// A program that spins is runnable at every look, however busy the machine is, and uses a good
// part of a second each second.
TEST(RealTerminal, WaitingSleepsAlsoWithTheTerminalClosedAndTheInputAtItsEnd) {
    // Behind setsid the terminal is not the controlling one, so its going raises no signal.
    Program shell({.command = {"sh", "-c", "setsid $0 local <&1 & echo $! >&3; wait", probe},
                   .console = Console::terminal,
                   .line = Line::socket});
    const Orphan door = {std::stoi(shell.caller().expect("\n").received())};
    shell.sysop().expect_on_screen("top").hang_up();
    shell.caller().hang_up();
    std::this_thread::sleep_for(200ms);

    const long ticks_before = usage_of(door.pid).cpu_ticks;
    int asleep = 0;
    for (int look = 0; look < 100; ++look) {
        asleep += usage_of(door.pid).state == 'S';
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GT(asleep, 0);
    const long ticks_per_second = sysconf(_SC_CLK_TCK);
    EXPECT_LT(usage_of(door.pid).cpu_ticks - ticks_before, ticks_per_second / 20);
}

}  // namespace
