// The sysop's terminal, on a real pseudo-terminal.
#include <gtest/gtest.h>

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

char scheduler_state(pid_t pid) {
    std::string number, name;
    char state = 0;
    std::ifstream("/proc/" + std::to_string(pid) + "/stat") >> number >> name >> state;
    return state;
}

// A program that spins is runnable at every look, however busy the machine is.
TEST(RealTerminal, WaitingSleepsAlsoWithTheTerminalClosedAndTheInputAtItsEnd) {
    // Behind setsid the terminal is not the controlling one, so its going raises no signal.
    Program shell({.command = {"sh", "-c", "setsid $0 local <&1 & echo $! >&3; wait", probe},
                   .console = Console::terminal,
                   .line = Line::socket});
    const Orphan door = {std::stoi(shell.caller().expect("\n").received())};
    shell.sysop().expect_on_screen("top").hang_up();
    shell.caller().hang_up();
    std::this_thread::sleep_for(200ms);

    int asleep = 0;
    for (int look = 0; look < 50; ++look) {
        asleep += scheduler_state(door.pid) == 'S';
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_GT(asleep, 0);
}

}  // namespace
