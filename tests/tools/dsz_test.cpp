// The caller's end is the real lrzsz, working in the directory `elsewhere`.
#include <csignal>
#include <fstream>

#include "fixture.h"

namespace {

using namespace test;
using namespace testing;

using Words = std::vector<std::string>;

// Puts DSZ.EXE on one end of a line and a program of lrzsz on the other. Files of the board are
// ours, files in `elsewhere` are the caller's.
class Dsz : public ToolTest {
protected:
    Launch dsz(Words words, Line line = Line::socket) const {
        words.insert(words.begin(), {"DSZ.EXE", "port", "2"});
        return launch(words, line);
    }

    // `ours` is what DSZ.EXE is told after its port, `callers` the whole command at the far end.
    // Returns the exit code of DSZ.EXE, not the caller's, and leaves its error output in `said`.
    int transfer(const Words& ours, const Words& callers, Line line = Line::socket) {
        Program program(dsz(ours, line));
        program.caller().hand_to(callers, elsewhere.path());
        const int exit_code = program.finish();
        said = program.errors();
        return exit_code;
    }

    // Each file holds its own name.
    int upload(const Words& names, const Words& options = {}) {
        // --full-path sends the names with their directories, as a hostile sender might. The "--"
        // further down keeps a name such as -rf from being read as options.
        Words command = {"sz", "--full-path"};
        command.insert(command.end(), options.begin(), options.end());
        command.push_back("--");
        for (const std::string& name : names) {
            elsewhere.write(name, name);
            command.push_back(name);
        }
        return transfer({"rz", "NODE1"}, command);
    }

    // Whole blocks, as XMODEM pads the last one.
    const std::string content = noise(40 * 1024);
};

// The same words serve both ends: a test gives `send` to DSZ.EXE and `receive` to the caller, or
// the other way round.
struct Protocol {
    std::string name;
    Words send, receive;
    Line line = Line::socket;
};

void PrintTo(const Protocol& protocol, std::ostream* out) {
    *out << protocol.name;
}

// Takes the list by value, so the parameter that it extends stays as it was.
Words operator+(Words words, const std::string& word) {
    words.push_back(word);
    return words;
}

class DszProtocol : public Dsz, public WithParamInterface<Protocol> {
protected:
    // XMODEM transmits no file name, so with "sx" the receiving end has to be told one.
    const bool carries_names = GetParam().send[0] != "sx";
};

INSTANTIATE_TEST_SUITE_P(Tools, DszProtocol,
                         Values(Protocol{"Z", {"sz"}, {"rz"}},
                                Protocol{"ZOnATerminal", {"sz"}, {"rz"}, Line::stdio_terminal},
                                Protocol{"Y", {"sb"}, {"rb"}},
                                Protocol{"G", {"sb", "-k"}, {"rb", "-k"}},
                                Protocol{"X", {"sx"}, {"rx"}},
                                Protocol{"O", {"sx", "-k"}, {"rx", "-k"}}),
                         [](const auto& protocol) { return protocol.param.name; });

// Leaves out XMODEM, which carries a single file without its name.
class DszBatch : public Dsz, public WithParamInterface<Protocol> {};

INSTANTIATE_TEST_SUITE_P(Tools, DszBatch,
                         Values(Protocol{"Z", {"sz"}, {"rz"}}, Protocol{"Y", {"sb"}, {"rb"}},
                                Protocol{"G", {"sb", "--1k"}, {"rb", "-k"}}),
                         [](const auto& protocol) { return protocol.param.name; });

// Each in the order sent, the first on its reservation and the others numbered after it.
TEST_P(DszBatch, KeepsEveryFileOfOneName) {
    board.write("node1/Minutes.txt", "");
    // The three files differ only in their directories, and each holds the name of its own. With
    // the paths sent along, the receiver has to cut all three down to MINUTES.TXT.
    Words sender = GetParam().send + "--full-path";
    for (const std::string directory : {"a", "b", "c"}) {
        elsewhere.write(directory + "/MINUTES.TXT", directory);
        sender.push_back(directory + "/MINUTES.TXT");
    }
    EXPECT_EQ(transfer(GetParam().receive + "NODE1", sender), 0) << said;
    EXPECT_THAT(board.list("node1"), ElementsAre("MINUTES~1.TXT", "MINUTES~2.TXT", "Minutes.txt"));
    EXPECT_EQ(board.read("node1/Minutes.txt"), "a");
    EXPECT_EQ(board.read("node1/MINUTES~1.TXT"), "b");
    EXPECT_EQ(board.read("node1/MINUTES~2.TXT"), "c");
}

TEST_P(DszProtocol, SendsByteForByte) {
    board.write("node1/REPORT.1", content);
    // -u keeps rz and its kin from turning an all-capital name into small letters, so that
    // REPORT.1 is found below.
    const Words receiver = Words{GetParam().receive[0], "-u"};
    EXPECT_EQ(transfer(GetParam().send + "NODE1\\REPORT.1",
                       carries_names ? receiver : receiver + "REPORT.1", GetParam().line),
              0)
        << said;
    // A plain comparison, as EXPECT_EQ would print 40 KB of binary data on a failure.
    EXPECT_TRUE(elsewhere.read("REPORT.1") == content);
}

TEST_P(DszProtocol, ReceivesOntoTheReservation) {
    // The empty file is the reservation. The sender spells the name in another case, and the
    // upload must fill this file under its own spelling, not add a second.
    board.write("node1/Plan.dwg", "");
    elsewhere.write("plan.DWG", content);
    EXPECT_EQ(transfer(GetParam().receive + (carries_names ? "NODE1" : "NODE1\\PLAN.DWG"),
                       GetParam().send + "plan.DWG", GetParam().line),
              0)
        << said;
    EXPECT_THAT(board.list("node1"), ElementsAre("Plan.dwg"));
    EXPECT_TRUE(board.read("node1/Plan.dwg") == content);
}

TEST_F(Dsz, SendsTheFilesOfAListThatExist) {
    // Gives the C: in the list and in its own name a place to lead to. SHELL names a restricted
    // shell, which must not hinder the sending.
    environment = {"DOS_DRIVE_C=" + board.path().string(), "SHELL=/bin/rbash"};
    board.write("attach/A B.ZIP", "first");
    board.write("-U", "second");
    // One name to a line, so the blank in A B.ZIP is part of it. GONE.ZIP does not exist: it makes
    // the exit code a failure and is named in the errors, but the files before and after it are
    // still sent.
    board.write("NODE1.LST", "ATTACH\\A B.ZIP\r\nGONE.ZIP\r\nC:\\-U\r\n");

    EXPECT_NE(transfer({"sz", "@C:NODE1.LST"}, {"rz", "-u"}), 0);
    EXPECT_THAT(said, HasSubstr("GONE.ZIP"));
    EXPECT_THAT(elsewhere.list(), ElementsAre("-U", "A B.ZIP"));
    EXPECT_EQ(elsewhere.read("A B.ZIP"), "first");
}

TEST_F(Dsz, UploadsLandUnderPlainNames) {
    // Directories are dropped, letters become capitals, and unwelcome characters become
    // underscores one for one: in "$(id);\033[2J" two stand before ID and four after it, the
    // escape character among them. A name with nothing left becomes UPLOAD, and the long one is
    // cut to 60 characters before its extension.
    const std::pair<std::string, std::string> cases[] = {
        {"notes.txt", "NOTES.TXT"},
        {"deep/er/file.c", "FILE.C"},
        {"C:\\DOS\\..\\A.BAT", "A.BAT"},
        {"-rf", "_RF"},
        {"@list", "_LIST"},
        {"*.*", "_._"},
        {".profile", "_PROFILE"},
        {"$(id);\033[2J", "__ID____2J"},
        {"dots. . ", "DOTS"},
        {"...", "UPLOAD"},
        {"r&d.txt", "R&D.TXT"},
        {std::string(200, 'n') + ".zip", std::string(60, 'N') + ".ZIP"},
    };
    board.write("node1/R&D.TXT", "");
    Words names;
    for (const auto& [sent, landed] : cases) names.push_back(sent);
    // Made ahead of upload() so that it can be given every permission bit before it is sent. What
    // lands must have the permissions of R&D.TXT, which the test itself wrote on the board.
    elsewhere.write(names[0], "");
    std::filesystem::permissions(elsewhere.path(names[0]), std::filesystem::perms::mask);

    EXPECT_EQ(upload(names), 0) << said;
    // The count fits only if r&d.txt landed on its empty reservation and no two names fell
    // together.
    EXPECT_THAT(board.list("node1"), SizeIs(names.size()));
    for (const auto& [sent, landed] : cases) EXPECT_EQ(board.read("node1/" + landed), sent);
    EXPECT_EQ(std::filesystem::status(board.path("node1/NOTES.TXT")).permissions(),
              std::filesystem::status(board.path("node1/R&D.TXT")).permissions());
}

TEST_F(Dsz, AnUploadReplacesNothingThatHasContent) {
    board.write("node1/a.txt", "precious");
    // The file on the board has content, so it is no reservation, and both uploads get numbers
    // even though the sender asks for --overwrite.
    EXPECT_EQ(upload({"A.TXT", "a.txt"}, {"--overwrite"}), 0) << said;
    // XMODEM is given one fixed name, so a taken one is refused and not numbered. No caller is
    // needed for that.
    EXPECT_NE(Program(dsz({"rx", "NODE1\\A.TXT"})).finish(), 0);

    EXPECT_EQ(board.read("node1/a.txt"), "precious");
    EXPECT_EQ(board.read("node1/A~1.TXT"), "A.TXT");
    EXPECT_EQ(board.read("node1/A~2.TXT"), "a.txt");
}

TEST_F(Dsz, ASenderReachesNothingOutsideAndRunsNothing) {
    // From the staging directory ../../ leads to the board's own.
    elsewhere.write("PARTS.DBF", "hostile");
    elsewhere.write("a/b/FIRST", "first");
    board.write("PARTS.DBF", "table");
    board.write("OTHER.DBF", "other");
    for (const std::string protocol : {"z", "b"}) {
        Program program(dsz({"r" + protocol, "NODE1"}));
        // Run from a/b, where ../../PARTS.DBF is the hostile file in `elsewhere`. The receiver
        // gets that relative path and an absolute one into the board, and may keep only the last
        // part of each.
        program.caller().hand_to(
            {"s" + protocol, "-f", "FIRST", "../../PARTS.DBF", board.path("OTHER.DBF")},
            elsewhere.path("a/b"));
        EXPECT_EQ(program.finish(), 0);
        EXPECT_THAT(board.list("node1"), ElementsAre("FIRST", "OTHER.DBF", "PARTS.DBF"));
        // Empties the directory, or the second protocol's files would be numbered.
        run({"COMMAND.COM", "/C", "ECHO", "Y", "|", "DEL", "NODE1\\*.*", ">NUL"});
    }
    // With -c the sender asks the other side to run a command. The exit code does not matter, only
    // that no RAN appears on the board.
    transfer({"rz", "NODE1"}, {"sz", "-c", "touch " + board.path("RAN")});

    EXPECT_EQ(board.read("PARTS.DBF"), "table");
    EXPECT_THAT(board.list(), ElementsAre("OTHER.DBF", "PARTS.DBF", "attach", "node1"));
    EXPECT_THAT(board.list("node1"), IsEmpty());
}

TEST_F(Dsz, APartialUploadIsNoUpload) {
    elsewhere.write("WHOLE", "whole");
    elsewhere.write("PART", noise(500'000));
    // Lets 20000 bytes of the sender's stream through: ample for the 5 bytes of WHOLE, far too few
    // for PART. With bs=1 the count is exact, as a short read from a pipe would otherwise use up a
    // whole block.
    const std::string cut = " | dd bs=1 count=20000 status=none";
    for (const bool hang_up : {true, false}) {
        board.write("node1/WHOLE", "");
        board.write("node1/PART", "");
        Program program(dsz({"rz", "NODE1"}));
        program.caller().hand_to({"sh", "-c", "sz WHOLE PART" + cut}, elsewhere.path());
        // Either the line drops or the program itself gets the signal, and the outcome must be the
        // same.
        hang_up ? program.caller().hang_up() : program.signal(SIGHUP);

        EXPECT_NE(program.finish(), 0);
        EXPECT_THAT(board.list("node1"), ElementsAre("PART", "WHOLE"));
        EXPECT_EQ(board.read("node1/WHOLE"), "whole");
        // The reservation stays, empty as before, and holds nothing of the broken upload.
        EXPECT_EQ(board.read("node1/PART"), "");
    }
}

// The host's receiver, killed as it waits for the rest of a file.
TEST_F(Dsz, FilesThatArrivedWholeOutliveTheReceiver) {
    elsewhere.write("WHOLE", "whole");
    elsewhere.write("PART", noise(500'000));
    const std::string cut = " | dd bs=1 count=20000 status=none";
    for (const std::string protocol : {"z", "b"}) {
        Program program(dsz({"r" + protocol, "NODE1"}));
        program.caller().hand_to({"sh", "-c", "s" + protocol + " WHOLE PART" + cut},
                                 elsewhere.path());
        program.caller().settle();
        const std::string dsz = std::to_string(program.pid());
        // Linux lists a thread's child processes here, and the main thread has the number of its
        // process, hence the same number twice. SIGKILL leaves the receiver no chance to tidy up
        // or report.
        std::ifstream children("/proc/" + dsz + "/task/" + dsz + "/children");
        for (pid_t receiver; children >> receiver;) kill(receiver, SIGKILL);

        EXPECT_NE(program.finish(), 0);
        // Nothing was reserved this time, so of PART there must be no trace at all.
        EXPECT_THAT(board.list("node1"), ElementsAre("WHOLE")) << protocol;
        EXPECT_EQ(board.read("node1/WHOLE"), "whole");
        // Otherwise the next protocol's WHOLE would find the name taken.
        std::filesystem::remove(board.path("node1/WHOLE"));
    }
}

TEST_F(Dsz, NothingIsKeptFromAReceiverThatDiedOrGaveUpOnItsOnlyFile) {
    // These stand in for the host's receivers. One kills itself after half a file, the other
    // leaves half a file and reports failure, and neither half may reach node1.
    impersonate("rz", "echo half >PART; kill -9 $$");
    impersonate("rx", "echo half >upload; exit 128");
    EXPECT_NE(Program(dsz({"rz", "NODE1"})).finish(), 0);
    EXPECT_NE(Program(dsz({"rx", "NODE1\\PART"})).finish(), 0);
    EXPECT_THAT(board.list("node1"), IsEmpty());
}

TEST_F(Dsz, AHangUpEndsADownload) {
    board.write("BIG", noise(2'000'000));
    Program program(dsz({"sz", "BIG"}));
    // A ZMODEM header in hexadecimal opens with two asterisks, so the sender is at work by the
    // time the line drops.
    program.caller().expect("**").hang_up();
    EXPECT_NE(program.finish(), 0);
}

TEST_F(Dsz, SaysWhatIsMissing) {
    board.write("A", "a");
    // run() attaches no line, so even a proper command has to fail here. The next one fails for
    // its unknown word.
    EXPECT_NE(run({"DSZ.EXE", "port", "1", "sz", "A"}), 0);
    EXPECT_THAT(said, HasSubstr("no line"));
    EXPECT_NE(run({"DSZ.EXE", "port", "1", "sh", "A"}), 0);
    EXPECT_THAT(said, HasSubstr("Usage"));
    // node1 holds no sz, so the message must name the package that does.
    environment = {"PATH=" + board.path("node1")};
    EXPECT_NE(run({"DSZ.EXE", "port", "1", "sz", "A"}), 0);
    EXPECT_THAT(said, HasSubstr("package lrzsz"));
}

}  // namespace
