// Opening a table, the header report, and the ways in which a run ends.

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each refusal test leaves T.DBF in a state the kit must reject, then calls expect_refusal. The
// patch helper lets the header tests alter single bytes of a table that was written whole.
class Opening : public ManagerTest {
protected:
    // Neither creating nor quitting leads to the kit's reason, and to its status as exit code.
    void expect_refusal(std::string_view reason,
                        const std::vector<std::string>& command = {zornal_program, "t"}) {
        const std::string before = files();
        Zornal zornal(directory, command);
        // The first n declines creating a new table and the second declines quitting, so the run
        // goes on to report why the file could not be opened.
        zornal.sees("*** ERROR *** Could not load file.").type("nn");
        zornal.sees(reason).sees("\nThere has been an error opening file : T.DBF");
        // Quitting gives 0, and a signal or a declined memo repair gives 1, so a status above 1
        // shows that the kit's own code came through.
        EXPECT_GT(zornal.finish(), 1);
        EXPECT_EQ(files(), before);
    }

    // Overwrites as many bytes as it is given, so the file keeps its length and later offsets stay
    // valid. A string literal ends at its first zero byte here, so a zero cannot be patched in
    // that way.
    void patch_table(std::size_t offset, std::string_view bytes) {
        directory.write("T.DBF", directory.read("T.DBF").replace(offset, bytes.size(), bytes));
    }
};

TEST_F(Opening, ReportsTheHeader) {
    given({{"NOTES", 'M'}}, {{"a"}, {"b"}});
    Zornal& zornal =
        start().sees("Filename : T.DBF was opened successfully.\n" + times(80, "─") + R"(
File recognized as dBase III compatible data format.
There is a MEMO file attached.  T.DBT opened successfully.
There is NO INDEX (.MDX) file used.
NO TRANSACTION is in progress.
This File IS NOT encrypted.
Total # of RECORDS is 2
Date File was last modified : 06/15/95

*** PRESS ANY KEY TO CONTINUE ***)");
    EXPECT_EQ(zornal.colour_of("Filename"), "bright yellow");
    EXPECT_EQ(zornal.colour_of("─"), "white");
    EXPECT_EQ(zornal.colour_of("There is a MEMO"), "bright cyan");
    EXPECT_EQ(zornal.colour_of("There is NO INDEX"), "bright white");
}

TEST_F(Opening, ReportsTheFlagsOfAShortTableWithoutCallingItASuccess) {
    given({{"NAME"}}, {{"a"}, {"b"}});
    // Only the low byte of the count changes, from 2 to 3. The file still holds two records, and
    // two is what the report must say.
    patch_table(4, "\3");     // the record count
    patch_table(14, "\1\1");  // transaction and encryption
    patch_table(28, "\1");    // index

    Zornal& zornal = start().sees(R"(
There is NO MEMO file attached.
An INDEX (.MDX) file is used.
A TRANSACTION is IN PROGRESS!
This File IS ENCRYPTED!
Total # of RECORDS is 2)");
    EXPECT_FALSE(zornal.screen().shows("opened successfully"));
}

TEST_F(Opening, TakesExtensionAndMemoNameFromTheFileNameAlone) {
    // The dot in the directory name must not pass for an extension, nor the space there for the
    // end of the file name.
    write_table(directory.path("old tables.v1/ORDERS.DBF"), {{"NOTES", 'M'}}, {{"a"}});
    start({"old tables.v1/orders"}).sees("OLD TABLES.V1/ORDERS.DBT opened successfully.");

    given({{"NOTES", 'M'}}, {{"a"}});
    // The memo name is cut at the first dot, so T.B.DAT goes with T.DBT. In the file name itself a
    // space does end the name, and "ignored" is dropped.
    std::filesystem::rename(directory.path("T.DBF"), directory.path("t.b.dat"));
    start({"t.b.dat ignored"}).sees("T.B.DAT was opened").sees("  T.DBT opened successfully.");
}

TEST_F(Opening, DecliningEndsTheRunAndLeavesNothingBehind) {
    EXPECT_EQ(start({}).sees("create a new database?").type("x").finish(), 0);
    EXPECT_EQ(start().sees("named : T.DBF? (Y/N)").type("n").sees("Quit?").type("y").finish(), 0);
    // A process hands on only the low eight bits of its status, so -209 arrives as 47.
    EXPECT_EQ(start().type("nn").sees("ERROR - File not found").finish(), -209 & 0xFF);
    EXPECT_THAT(directory.list(), testing::IsEmpty());

    given({{"NAME"}}, {});
    EXPECT_EQ(start().sees("Do you wish to Add a record?").type("n").finish(), 0);
}

TEST_F(Opening, LeavesADamagedTableAlone) {
    directory.write("T.DBF", "This is no table, but somebody may want it back all the same.");
    expect_refusal("ERROR - File is not a dBASE III or IV table");

    // Agreeing to create a table asks again when the name is taken, and declining there must leave
    // the old bytes in place.
    EXPECT_EQ(start().type("y").sees("T.DBF already exists").type("n").finish(), 0);
    EXPECT_THAT(files(), HasSubstr("no table"));
}

TEST_F(Opening, LeavesALockedTableAlone) {
    given({{"NAME"}}, {{"a"}});
    // A write lock needs a descriptor open for writing. Closing on exec keeps the program from
    // inheriting it and holding the lock on after the close below.
    const int holder = open(directory.path("T.DBF").c_str(), O_RDWR | O_CLOEXEC);
    // Zeroed start and length cover the whole file, however long it grows. The lock belongs to
    // this open file, so it lasts until holder is closed, which must come after the refusal.
    struct flock everything {};
    everything.l_type = F_WRLCK;
    ASSERT_EQ(fcntl(holder, F_OFD_SETLK, &everything), 0);
    expect_refusal(" by another node or program");
    close(holder);
}

TEST_F(Opening, LeavesAReadOnlyTableAlone) {
    given({{"NAME"}}, {{"a"}});
    std::filesystem::permissions(directory.path("T.DBF"), std::filesystem::perms::owner_read);
    std::vector<std::string> command{zornal_program, "t"};
    // Root passes over permission bits, so the program is then run through setpriv without that
    // capability. Otherwise the table would open and the test would fail under root.
    if (geteuid() == 0)
        command.insert(command.begin(), {"setpriv", "--bounding-set=-dac_override"});
    expect_refusal("check its permissions", command);
}

TEST_F(Opening, AReCreatedMemoFileNeverGivesOldRecordsNewMemos) {
    // Record 2 is marked deleted, yet its memo number still counts when new numbers are given out.
    given({{"NOTES", 'M'}}, {{"one"}, {"two"}}, {2});
    std::filesystem::remove(directory.path("T.DBT"));

    Zornal& declined = start().sees("There is a problem with the T.DBT file.").type("n");
    EXPECT_EQ(declined.sees("T.DBT must be fixed").finish(), 1);
    EXPECT_THAT(directory.list(), ElementsAre("T.DBF"));

    Zornal& zornal = start().type("y").sees("(Y/N)\nThere is NO INDEX");
    // The space leaves the report, a adds a record and the rest is its memo. The new memo gets
    // number 3, above the 2 that an old record still holds; starting again at 1 would show it
    // under record 1.
    zornal.type(" anew memo" + key::escape).sees("[3] ║ 3 ");
    zornal.type("b").sees("new memo\n*END*");
    // Record 2 must report an error for its lost memo rather than show the new one.
    zornal.type("p").sees("Record #2\nERROR - ").sees("*** AN ERROR HAS OCCURED ***");
}

TEST_F(Opening, ASignalEndsTheRunWithoutStoringAHalfTypedRecord) {
    given({{"FIRST"}, {"LAST"}}, {{"Ada", "Lovelace"}});
    const std::string before = files();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Seeing the half-typed field first makes sure that the signal arrives while the second
        // field is still being entered.
        Zornal& zornal = browse().type("aAlan\rTur").sees("[Tur ");
        zornal.program().signal(signal);
        EXPECT_EQ(zornal.finish(), 1);
        EXPECT_EQ(files(), before);
    }
}

TEST_F(Opening, RunsRedirectedUntilItsInputEnds) {
    given({{"FIRST"}, {"LAST"}}, {{"Ada", "Lovelace"}});
    Program zornal({{zornal_program, "t"}, directory.path(), {}, Console::pipes});
    // The space passes the header report. Alan Turing is complete and gets stored, while Hop has
    // no line end when the input stops, so Grace must not be stored.
    zornal.sysop().send(" aAlan\nTuring\naGrace\nHop").end_input();

    EXPECT_EQ(zornal.finish(), 0);
    EXPECT_THAT(zornal.sysop().received(), HasSubstr("[2] ║ Alan       │ Turing     │"));
    EXPECT_THAT(zornal.sysop().received(), testing::Not(HasSubstr("\033")));
    EXPECT_EQ(stored(), (Rows{{"Ada", "Lovelace"}, {"Alan", "Turing"}}));
}

}  // namespace
}  // namespace test
