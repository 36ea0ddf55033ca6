// Downloads, the protocols on each kind of line, and the copies of a local call.
#include "tests/door/files.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::vector<Field> fields = {{"OWNER", 'C', 15}, {"FILE", 'C', 20}};
// Entries pair with the fields above by position: the first field is filled from the caller's
// name, the second names a file to attach.
const std::vector<Link> links = {{"", "NAME"}, {"Attachment", "FILENAM"}};

class Transfers : public testing::Test {
protected:
    // The record names data.bin, but no such file is made here. A test that sends the attachment
    // must first write ATTACH/DATA.BIN itself.
    Transfers() { board.serve(fields, {{"JOHN SMITH", "data.bin"}}, links); }

    // From the browser's prompt.
    static Peer& ask_for(Peer& caller, const std::string& kind, const std::string& range = "C") {
        // X leaves the browser's prompt, the range answers which records are meant, and kind picks
        // what to send: T the report, D a copy of the table, A the attachments. It stops right
        // after that key because what follows differs by test: a transfer, a question about the
        // protocol or an error.
        return caller.answer("]uit", "X").answer("for none?", range).answer("Your command?", kind);
    }

    static Peer& leave_browser(Peer& caller) {
        // The browser must be left like this before the next call.command(), which needs the main
        // prompt again.
        return caller.answer("]uit", "Q").answer(any_key, " ");
    }

    // A DSZ that only notes its arguments.
    Launch with_noting_dsz() const { return with_script(board, "DSZ.EXE", note_arguments); }

    Board board;
};

// One protocol on one kind of line. The sender and receiver commands are the caller's side: the
// receiver takes what the door downloads, and the sender supplies the upload. The defaults let a
// plain socket row stop after its commands.
struct Route {
    std::string name;
    std::string protocol;
    std::vector<std::string> sender;
    std::vector<std::string> receiver;
    Line line = Line::socket;
    Settings port = {};

    // PrintToStringParamName builds the test's name from this, so each name must be unique and
    // hold just letters, digits and underscores.
    friend void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }
};

// XMODEM carries no file name, so its receivers are told to save as DATA.BIN, while rz and rb
// learn the name from the sender. The -k rows send blocks of 1024 bytes.
const Route routes[] = {
    {"ZmodemOnSocket", "Z", {"sz"}, {"rz", "-u"}},
    {"YmodemOnSocket", "Y", {"sb"}, {"rb", "-u"}},
    {"XmodemOnSocket", "X", {"sx"}, {"rx", "DATA.BIN"}},
    {"ZmodemOnTerminal", "Z", {"sz"}, {"rz", "-u"}, Line::stdio_terminal},
    {"YmodemOnTerminal", "Y", {"sb"}, {"rb", "-u"}, Line::stdio_terminal},
    {"XmodemOnTerminal", "X", {"sx"}, {"rx", "DATA.BIN"}, Line::stdio_terminal},
    {"LongYmodemOnTerminal", "G", {"sb", "-k"}, {"rb", "-u"}, Line::stdio_terminal},
    {"LongXmodemOnTerminal", "O", {"sx", "-k"}, {"rx", "-c", "DATA.BIN"}, Line::stdio_terminal},
    {"ZmodemOnFossil",
     "Z",
     {"sz"},
     {"rz", "-u"},
     Line::socket,
     {{"fossil", "Y"}, {"port_option", "1"}}},
    {"XmodemOnFossil",
     "X",
     {"sx"},
     {"rx", "DATA.BIN"},
     Line::stdio_terminal,
     {{"fossil", "Y"}, {"port_option", "1"}}},
};

class EachRoute : public Transfers, public testing::WithParamInterface<Route> {};

INSTANTIATE_TEST_SUITE_P(Transfers, EachRoute, testing::ValuesIn(routes),
                         testing::PrintToStringParamName());

// Both directions run in one call, with the browser's prompt between them, so a transfer that left
// the line in a bad state would make the next expected prompt fail to appear.
TEST_P(EachRoute, BinaryFileGoesDownAndUpAndTheDialogueGoesOn) {
    const Route& route = GetParam();
    const Files files = {{"DATA.BIN", binary_content()}};
    board.log_on({.protocol = route.protocol});
    board.configure({{"attachments", "Y"}, {"packer", "Z"}});
    // Just the two fossil rows change anything here; the others pass no settings.
    board.configure(route.port);
    board.write("ATTACH/DATA.BIN", binary_content());

    Call call(board.door(route.line));
    Peer& caller = ask_for(call.command("B"), "A");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole binary content.
    EXPECT_TRUE(download(caller, route.receiver) == files);

    caller.answer("]uit", "A").answer("files now", "Y\r");
    // The X and O rows both send with sx, and the door has to ask the caller for the name that the
    // protocol leaves out.
    if (route.sender[0] == "sx") caller.answer("Enter to cancel", "data.bin\r");
    upload(caller, files, route.sender);
    leave_browser(caller.answer("for this record?", "1\r").answer(any_key, " "));
    EXPECT_EQ(call.quit(), 0);

    // The first record holds that name already, and a download of it must go on sending its file.
    EXPECT_EQ(board.records().back(), (Row{"JOHN SMITH", "DATA~1.BIN"}));
    EXPECT_TRUE(unpack(board.path("ATTACH/1.ZIP")) ==
                (Files{{"DATA~1.BIN", files.at("DATA.BIN")}}));
    EXPECT_EQ(board.error_log(), "");
}

// DSZ notes its arguments and moves no data, so the expected text is the list of command lines in
// order. X and C give the same line, which is why "sx" without -k appears twice. The last letter,
// O, stays in force for the attachment download and the upload, hence -k in both.
TEST_F(Transfers, EachProtocolHasItsCommandLine) {
    board.configure({{"attachments", "Y"}});
    board.log_on({.port = 2});
    Call call(with_noting_dsz());
    for (const std::string letter : {"z", "Y", "G", "X", "C", "O"}) {
        call.command("S").answer("Which protocol", "?\r").answer("letters shown", letter + "\r");
        leave_browser(ask_for(call.command("B"), "T"));
    }
    // Without this file the attachment download would have nothing to send, and no line with the
    // list file NODE1.LST would be noted.
    board.write("ATTACH/DATA.BIN", "data");
    leave_browser(ask_for(call.command("B"), "A"));
    call.command("A").answer("files now", "Y\r").answer("Enter to cancel", "new.dat\r");
    call.caller().answer(any_key, " ");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.read("calls"),
              "port 2 sz NODE1\\REPORT.1\nport 2 sb NODE1\\REPORT.1\nport 2 sb -k NODE1\\REPORT.1\n"
              "port 2 sx NODE1\\REPORT.1\nport 2 sx NODE1\\REPORT.1\nport 2 sx -k NODE1\\REPORT.1\n"
              "port 2 sx -k @C:NODE1.LST\nport 2 rx -k NODE1\\NEW.DAT\n");

    // The last report was still in the work directory, and did not pass for an upload.
    EXPECT_THAT(call.caller().text(), HasSubstr("No uploaded files"));
}

TEST_F(Transfers, LetterIsUsedInUpperCaseAndKeptAsItWas) {
    board.log_on({.protocol = "z"});
    Call call(with_noting_dsz());
    leave_browser(ask_for(call.command("B"), "T"));
    call.command("I").expect("Protocol         : z\r\n").answer(any_key, " ");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.read("calls"), "port 1 sz NODE1\\REPORT.1\n");
}

TEST_F(Transfers, CallerWithoutAProtocolChoosesForEachTransfer) {
    for (const std::string protocol : {"", "None", "Kermit"}) {
        board.log_on({.protocol = protocol});
        // Emptied for each round, so that the check below sees the lines of one protocol setting
        // alone.
        board.write("calls", "");
        Call call(with_noting_dsz());
        Peer& caller = ask_for(call.command("B"), "T").answer("Which protocol", "S\r");
        caller.answer("letters shown", "y\r");
        // The choice of Y held for one transfer: the second request asks again, and N calls it
        // off, so one line is noted for two requests.
        ask_for(caller, "T").expect("Records done: 1").answer("Which protocol", "N\r");
        caller.expect("]uit");
        EXPECT_EQ(board.read("calls"), "port 1 sb NODE1\\REPORT.1\n") << protocol;
    }
}

TEST_F(Transfers, ReportIsPackedBesideItselfOrElseSentPlain) {
    // The directory's name has a dot of its own. REPORT.1 must become WORK.D/REPORT.ARJ, with just
    // the file's extension replaced.
    board.configure({{"packer", "J"}, {"WORKPATH", "WORK.D"}});
    Call call(board);
    const Files packed = download(ask_for(call.command("B"), "T"));
    EXPECT_EQ(packed.at("REPORT.ARJ"), board.read("WORK.D/REPORT.ARJ"));
    // Unpacked before the second call, which writes its report in the same work directory. It then
    // serves as the expected plain download when ARJ fails.
    const Files report = unpack(board.path("WORK.D/REPORT.ARJ"));
    EXPECT_THAT(report.at("REPORT.1"), HasSubstr("Attachment: data.bin"));

    Call failing(with_script(board, "ARJ.EXE", "exit 1"));
    EXPECT_EQ(download(ask_for(failing.command("B"), "T")), report);
}

TEST_F(Transfers, TableCopyHoldsWhatTheCallerMaySee) {
    // Record 3 is marked deleted. JOHN SMITHERS begins with the caller's name but is another
    // person, and "john smith" differs just in case, so the owner test must compare whole names
    // and ignore case.
    write_table(board.path("ORDERS.DBF"), fields,
                {{"JOHN SMITH", "A"}, {"JOHN SMITHERS", "SECRET"}, {"john smith", "B"}}, {3});
    Call all(board);
    EXPECT_EQ(download(ask_for(all.command("B"), "D")),
              (Files{{"ORDERS.DBF", board.read("ORDERS.DBF")}}));

    board.configure({{"view_level", "2"}});
    Call own(board);
    // The received bytes are written back as a table so that the same readers can look at the live
    // and the deleted records. The caller's deleted record comes along, still marked deleted.
    board.write("COPY.DBF", download(ask_for(own.command("B"), "D", "A")).at("ORDERS.DBF"));
    EXPECT_EQ(board.records("COPY.DBF"), (Rows{{"JOHN SMITH", "A"}}));
    EXPECT_EQ(read_table(board.path("COPY.DBF"), Records::deleted), (Rows{{"john smith", "B"}}));
    // The raw bytes are searched because a record that was merely marked deleted would be missing
    // from the list above and still be readable in the file.
    EXPECT_THAT(board.read("COPY.DBF"), Not(HasSubstr("SECRET")));
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(Transfers, FailedTableCopyIsLoggedAndNothingIsSent) {
    // The script notes the COPY command and then reports failure without copying. The log gets one
    // entry for the failed command and one for the table that is not there, and no transfer
    // starts.
    Call call(with_script(board, "COMMAND.COM", note_arguments + "exit 1"));
    ask_for(call.command("B"), "D").expect("]uit");
    EXPECT_EQ(board.read("calls"), "/C COPY ORDERS.DBF NODE1 >NUL\n");
    EXPECT_THAT(logged_tasks(board),
                ElementsAre("Error during DOS SHELL in downreport() copying .DBF to workpath",
                            "Can't find .DBF for Report Transfer"));
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("Start your download")));
}

TEST_F(Transfers, AttachmentsThatExistAreSentAndTheOthersLogged) {
    std::vector<Field> many(6, fields[1]);
    // Six fields, but five links, the first of them blank. So fields 1 and 6 hold A.TXT as plain
    // text, and just fields 2 to 5 name attachments. The empty name in field 3 is passed over
    // without a log entry, and gone.txt is reported as Field#4 because the count runs over the
    // whole record.
    std::vector<Link> marked(5, links[1]);
    marked[0] = {};
    board.serve(many, {{"A.TXT", "a.txt", "", "gone.txt", "files\\b.txt", "A.TXT"}}, marked);
    board.write("ATTACH/A.TXT", "a");
    board.write("files/B.TXT", "b");
    Call call(board);
    Peer& caller = call.command("B");
    EXPECT_EQ(download(ask_for(caller, "A")), (Files{{"A.TXT", "a"}, {"B.TXT", "b"}}));
    // A bare name is looked for in ATTACH, while one with a directory is taken as it stands, from
    // the board's directory.
    EXPECT_EQ(board.read("NODE1.LST"), "ATTACH\\A.TXT\r\nFILES\\B.TXT\r\n");
    EXPECT_EQ(board.error_log(),
              "\r\n* File Attachment GONE.TXT from REC#1 - Field#4 NOT FOUND in ATTACH");

    // With both files gone the same request finds nothing to send, and the caller must get back to
    // the browser.
    std::filesystem::remove(board.path("ATTACH/A.TXT"));
    std::filesystem::remove(board.path("files/B.TXT"));
    ask_for(caller, "A").expect("no attached files").answer(any_key, " ").expect("]uit");
}

TEST_F(Transfers, HangUpDuringADownloadEndsTheDoor) {
    Call call(board);
    // B00 begins the ZMODEM header that opens a download, so the line drops with the transfer
    // under way and not at a prompt.
    ask_for(call.command("B"), "D").expect("Start your download").expect("B00").hang_up();
    EXPECT_EQ(call.finish(), 0);
}

// Port 0 alone does not make a call local: DSZ is still run here, with "port 0" on its command
// line, and no copy to a named file is offered.
TEST_F(Transfers, RemoteCallerOnDriverPortZeroGetsNoLocalCopy) {
    board.configure({{"port_option", "PORT:F:1"}});
    Call call(with_noting_dsz());
    ask_for(call.command("B"), "T").expect("Start your download").expect("]uit");
    EXPECT_EQ(board.read("calls"), "port 0 sz NODE1\\REPORT.1\n");
}

TEST_F(Transfers, LocalCallCopiesFilesByName) {
    board.log_on({.port = 0});
    board.configure({{"attachments", "Y"}, {"packer", "Z"}});
    // The attachment exists, so the refusal below comes from the call being local and not from a
    // missing file.
    board.write("ATTACH/DATA.BIN", "data");
    board.write("home/Letter.txt", "dear");
    Program door(board.door(Line::none, Console::terminal));
    Peer& sysop = door.sysop();
    // Waits for a text on the screen and then types ahead through the prompts that follow, so one
    // string may answer several questions. In "B\rXCA", B opens the browser, X leaves its prompt,
    // C is the range and A asks for the attachments.
    const auto at = [&sysop](std::string_view shown, std::string_view keys) {
        sysop.expect_on_screen(shown).send(keys);
    };
    at("Press a key", " ");
    at("Your command?", "B\rXCA");
    at("cannot be copied in a local call", " XCDno\\such\\place\r");
    // The destination is a file name with characters special to a shell. A file of exactly this
    // name must appear, which shows that it reached the copy as one unchanged word.
    at("could not be copied", " XCDa; rm b $(c)\r");
    // The path is typed with a backslash and in lower case, and still finds home/Letter.txt.
    at("The file is copied", " AY\rhome\\letter.txt\r 1\r QxQ\r");
    EXPECT_EQ(door.finish(), 0);

    EXPECT_EQ(board.records("a; rm b $(c)"), (Rows{{"JOHN SMITH", "data.bin"}}));
    EXPECT_EQ(board.records().back(), (Row{"JOHN SMITH", "LETTER.TXT"}));
    // Its archive knows it by the record's name, not by the one it had at home.
    EXPECT_EQ(unpack(board.path("ATTACH/1.ZIP")), (Files{{"LETTER.TXT", "dear"}}));
    EXPECT_THAT(board.list("NODE1"), IsEmpty());
}

}  // namespace
}  // namespace test
