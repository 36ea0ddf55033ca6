/*
 * Gives COMMAND.COM the command lines it knows, COPY, DEL and PKZIP, and some that it must refuse,
 * then judges by the files on the board. Every test starts with parts.dbf in place, which doubles
 * as the source of copies and as the file that nothing may harm. The words are passed as separate
 * arguments, so a ">NUL" or "|" among them is for COMMAND.COM to interpret, not for a shell.
 */
#include "fixture.h"
#include "platform/dos/file.h"

namespace {

using namespace test;
using namespace testing;

class Interpreter : public ToolTest {
protected:
    // `table` is declared further down but is ready here, as members are initialised before the
    // constructor's body runs.
    Interpreter() { board.write("parts.dbf", table); }

    int copy(const std::string& from, const std::string& to) {
        return run({"COMMAND.COM", "/C", "COPY", from, to, ">NUL"});
    }

    const std::string table = noise(200'000);
};

TEST_F(Interpreter, CopiesIntoADirectoryOrToAWholeName) {
    board.write("attach/old.dbf", "old");
    // A directory receives the name as typed, while an existing file keeps its own spelling. The
    // last three are plain file names, though a shell would see redirection, a pipe or a command
    // in them.
    const std::pair<const char*, const char*> cases[] = {
        {"NODE1", "node1/PARTS.DBF"},
        {"ATTACH\\", "attach/PARTS.DBF"},
        {"ATTACH\\OLD.DBF", "attach/old.dbf"},
        {"A B >C | D;E", "A B >C | D;E"},
        {">NUL", ">NUL"},
        {"$(touch X)", "$(touch X)"},
    };
    for (const auto& [to, lands] : cases) {
        EXPECT_EQ(copy("PARTS.DBF", to), 0) << said;
        EXPECT_TRUE(board.read(lands) == table) << to;
    }
    // The three directory entries from the start and the three odd names. An X would show that the
    // touch had run.
    EXPECT_THAT(board.list(), SizeIs(6));
}

TEST_F(Interpreter, AFailedCopyChangesNothing) {
    board.write("busy.dbf", "in use");
    // Stays open until the test ends, so the copy onto BUSY.DBF meets a file in use.
    const dos::File other_node(board.path("busy.dbf"));
    // "parts.DBF" and "." both lead back to the source itself, which a careless copy would empty
    // before reading it.
    const std::pair<const char*, const char*> cases[] = {
        {"MISSING", "X"},      {"PARTS.DBF", "parts.DBF"}, {"PARTS.DBF", "."},
        {"PARTS.DBF", "NO\\"}, {"PARTS.DBF", "BUSY.DBF"},  {"PARTS.DBF", "*.BAK"},
        {"NODE1", "X"},        {"", "PARTS.DBF"},          {"PARTS.DBF", "/dev/null"},
    };
    for (const auto& [from, to] : cases) EXPECT_NE(copy(from, to), 0) << from << " " << to;
    EXPECT_THAT(board.list(), ElementsAre("attach", "busy.dbf", "node1", "parts.dbf"));
    EXPECT_TRUE(board.read("parts.dbf") == table);
    EXPECT_EQ(board.read("busy.dbf"), "in use");
}

TEST_F(Interpreter, DeletesTheFilesOfOneDirectory) {
    // A backslash is an ordinary character in a host file name, so two of these only look like
    // paths to the board's parts.dbf. Taken as paths, they would delete it.
    for (const char* name :
         {"A.TXT", "noext", "-rf", "..\\parts.dbf", "x..\\..\\parts.dbf", "sub/KEPT"}) {
        board.write(std::string("node1/") + name, "x");
    }
    EXPECT_EQ(run({"COMMAND.COM", "/C", "ECHO", "Y", "|", "DEL", "NODE1\\*.*", ">NUL"}), 0) << said;
    EXPECT_THAT(board.list("node1"), ElementsAre("..\\parts.dbf", "sub"));  // hidden by its dot
    EXPECT_TRUE(board.exists("node1/sub/KEPT"));
    EXPECT_TRUE(board.exists("parts.dbf"));
}

TEST_F(Interpreter, RunsOurPkzipOrTheOneOnThePath) {
    board.write("attach/57", "report");
    const std::vector<std::string> line = {"COMMAND.COM", "/C", "PKZIP", "ATTACH\\57.ZIP",
                                           "ATTACH\\57."};
    EXPECT_EQ(run(line), 0) << said;
    EXPECT_EQ(output_of({"unzip", "-p", board.path("attach/57.ZIP"), "57"}), "report");

    // A PKZIP.EXE on PATH goes before ours, and its exit code comes back unchanged.
    impersonate("PKZIP.EXE", "exit 12");
    EXPECT_EQ(run(line), 12);
}

TEST_F(Interpreter, RunsNothingElse) {
    // The last line starts with a valid COPY, but it must be refused as a whole, so no X may
    // appear either.
    const std::vector<std::string> lines[] = {
        {"COMMAND.COM"},
        {"COMMAND.COM", "/C", "touch", "X"},
        {"COMMAND.COM", "/C", "DEL", "PARTS.DBF"},
        {"COMMAND.COM", "/C", "COPY", "PARTS.DBF", "X", ">NUL", "|", "DEL", "PARTS.DBF"},
    };
    for (const auto& line : lines) EXPECT_NE(run(line), 0);
    EXPECT_THAT(board.list(), ElementsAre("attach", "node1", "parts.dbf"));
}

}  // namespace
