// Real programs, started by a small door on a real terminal and line.
#include "tests/support/program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "tests/support/scratch.h"

namespace {

using namespace test;
using namespace testing;

// The door returns -1 from `main`, and an exit status keeps only the low eight bits.
constexpr int not_started = 255;

class Programs : public Test {
protected:
    // Puts the door itself in front of the words, so a test gives just run or shell, the
    // directory, the program and its arguments. The scratch disk is the directory it starts in.
    Launch door(std::vector<std::string> words, Console console = Console::terminal,
                Line line = Line::socket) const {
        words.insert(words.begin(), PROBE);
        return {words, disk.path(), environment, console, line};
    }

    void install(const std::string& name, const std::string& text) const {
        disk.write(name, text);
        std::filesystem::permissions(disk.path(name), std::filesystem::perms::owner_all);
    }

    Scratch disk;
    // The empty entries at the front and after bin would mean the current directory to a Unix
    // shell.
    std::vector<std::string> environment = {"PATH=:" + disk.path("bin") + ":/usr/bin:/bin"};
};

TEST_F(Programs, GetTheirArgumentsWholeAndPrintOnTheLocalScreen) {
    install("bin/dsz.exe", "#!/bin/sh\nprintf '<%s>' \"$@\"; echo; echo oops >&2; exit 7\n");
    // A decoy in the current directory: exit code 7 instead of 1 proves that bin/dsz.exe ran,
    // found in spite of its case and of the empty PATH entries.
    install("DSZ.EXE", "#!/bin/sh\nexit 1\n");
    Program program(door({"run", ".", "DSZ.EXE", "a b", "$(id);*", ""}));

    EXPECT_EQ(program.finish(), 7);
    // No shell has touched the arguments: $(id);* is not expanded, and the empty one still counts
    // as an argument.
    EXPECT_EQ(program.sysop().screen().row(2), "<a b><$(id);*><>");
    EXPECT_EQ(program.sysop().screen().row(3), "oops");
    EXPECT_EQ(program.caller().received(), "");
}

TEST_F(Programs, FindTheLineOnlyThroughItsSettingAndInheritNoFile) {
    // `cat` has to meet the end of its input at once, or the script never reaches "ready". The
    // last command counts the shell's open descriptors that lead to the door's TABLE, and the
    // expected 0 says that none was inherited.
    const std::string script =
        "echo noise; echo noise >&2; cat; echo $KIVVEX_LINE ready >&3; read word <&3;"
        "echo $word $(ls -l /proc/$$/fd | grep -c TABLE) >&3";
    for (const Line line : {Line::socket, Line::stdio_terminal}) {
        Program program(door({"run", ".", "sh", "-c", script}, Console::none, line));
        program.caller().answer("ready\n", "hello\n");
        EXPECT_EQ(program.finish(), 0);
        EXPECT_EQ(program.caller().received(), "fd:3 ready\nhello 0\n");
    }
}

TEST_F(Programs, InheritTheDrivesAndTheirDirectories) {
    disk.write("c/bbs/A", "content");
    disk.write("d/data/TABLE", "");
    // Both settings are relative to c/bbs, where the door starts: ".." is c and "../../d" is d.
    // The door has moved to D:\DATA by the time COMMAND.COM runs, so "C:A" is found only if the
    // child also learns C:'s own directory, and "\B" lands in the root of D:.
    environment.insert(environment.end(), {"DOS_DRIVE_C=..", "DOS_DRIVE_D=../../d"});
    Launch launch = door({"run", "D:\\DATA", "COMMAND.COM", "/C", "COPY", "C:A", "\\B", ">NUL"});
    launch.directory = disk.path("c/bbs");

    EXPECT_EQ(Program(launch).finish(), 0);
    EXPECT_EQ(disk.read("d/B"), "content");
}

// Relative settings are taken from the door's directory, which here is the scratch disk.
TEST_F(Programs, ADriveSettingThatNamesNoDirectoryGetsOneLineAndExitCode1) {
    disk.write("d/TABLE", "");
    const std::pair<std::string, std::string> cases[] = {
        {"DOS_DRIVE_D=e", "No such file or directory"},
        {"DOS_DRIVE_D=d/TABLE", "not a directory"},
        {"DOS_DRIVE_D=d/TABLE/x", "Not a directory"},
        {"DOS_DRIVE_Z=d", "Z: is always the root"},
    };
    for (const auto& [setting, reason] : cases) {
        Launch launch = door({"run", ".", "sh", "-c", "touch ran"}, Console::none, Line::none);
        // C: gets a good directory, so that the other setting is the one to be reported.
        launch.environment.insert(launch.environment.end(), {"DOS_DRIVE_C=d", setting});
        Program program(launch);
        EXPECT_EQ(program.finish(), 1);
        EXPECT_EQ(program.errors(), setting + ": " + reason + "\n");
    }
    // The door stops before it opens its own TABLE, and so before it could start the program.
    EXPECT_FALSE(disk.exists("ran"));
    EXPECT_FALSE(disk.exists("TABLE"));
}

TEST_F(Programs, ThatCannotStartGiveMinusOneAndTheReason) {
    // Executable, but without a #! line. The system refuses to run such a file, where a shell
    // would go on to interpret it; "ran" would then exist.
    install("bin/NOSHELL", "touch ran\n");
    for (const auto& [name, report] : {std::pair{"ABSENT", "error 2"}, {"NOSHELL", "error 11"}}) {
        Program program(door({"run", ".", name}));
        EXPECT_EQ(program.finish(), not_started);
        EXPECT_THAT(program.sysop().screen().text(), HasSubstr(report));
    }
    EXPECT_FALSE(disk.exists("ran"));
}

TEST_F(Programs, AreEndedByCtrlBreakAndNotWaitedForOnceEnded) {
    Program sleeping(door({"run", ".", "sh", "-c", "echo asleep; sleep 600"}));
    sleeping.sysop().expect_on_screen("asleep");
    sleeping.signal(SIGTERM);
    // SIGTERM goes to the door, while the program is ended by SIGHUP, which is reported the way a
    // shell does it: 128 + 1 = 129.
    EXPECT_EQ(sleeping.finish(), 128 + SIGHUP);

    // `yes` lives on in the background and keeps writing to the terminal. The door must return
    // with the shell's 3 and not wait for the output to end.
    EXPECT_EQ(Program(door({"run", ".", "sh", "-c", "yes & exit 3"})).finish(), 3);
}

TEST_F(Programs, AShellHasTheTerminalAndGivesItBack) {
    // The script shows an empty line setting and a real terminal name, then clears the screen, so
    // "Before the program" can come back only if the door paints it again.
    install("bin/SHELL",
            "#!/bin/sh\ntrap 'exit 5' INT\necho \"[$KIVVEX_LINE] $(tty)\"; clear\n"
            "echo ready; read line\n");
    Program program(door({"shell", ".", "SHELL"}));
    // The byte 3 becomes an interrupt only while the terminal is in a mode that turns Ctrl-C into
    // a signal; the trap answers with exit code 5.
    program.sysop().expect("[] /dev/pts/").answer("ready", "\x03");
    program.sysop().expect_on_screen("Result 5").expect_on_screen("Before the program");
    program.sysop().settle();
    EXPECT_TRUE(program.running()) << "the shell's Ctrl-C is not the door's";
    // Satisfies the door's wait for a key, after which it passes on the shell's 5.
    program.sysop().send("x");
    EXPECT_EQ(program.finish(), 5);
}

TEST_F(Programs, NoShellOpensOnTheCallersLine) {
    Program program(door({"shell", ".", "sh"}, Console::none, Line::stdio_terminal));
    EXPECT_EQ(program.finish(), not_started);
    EXPECT_EQ(program.caller().received(), "");
}

}  // namespace
