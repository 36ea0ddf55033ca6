// Starting and ending the door: its command line, its files, and the ways in which a start fails.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>

#include "tests/door/board.h"
#include "tests/support/door_files.h"

namespace test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Every test starts from a board that works and changes just what it is about, so a failure points
// to that change. Tests that need other fields or owners call board.serve again.
class DoorStart : public testing::Test {
protected:
    DoorStart() { board.serve({{"OWNER", 'C', 25}}, {{"JOHN SMITH"}}); }

    // Replaces the arguments that the board would pass by the given ones. Only the first element
    // of the command, the program itself, is kept, so an empty list starts the door with no
    // arguments at all.
    Launch with_arguments(const std::vector<std::string>& arguments,
                          Console console = Console::none) const {
        Launch launch = board.door(Line::socket, console);
        launch.command.resize(1);
        launch.command.insert(launch.command.end(), arguments.begin(), arguments.end());
        return launch;
    }

    // The file must be both written and named in the configuration. A second call within a test
    // moves the door on to the new file.
    void use_door_file(const std::string& name, std::string_view text) {
        board.write(name, text);
        board.configure({{"DOORSYSPATH", name}});
    }

    Board board;
};

// One way to spoil a working board, with the message and exit code that must follow. The name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct FailedStart {
    std::string name;
    std::function<void(Board&)> spoil;
    std::string text;
    int exit_code;
    std::vector<std::string> arguments = {"KALDRO", "1"};
    bool last_words = false;  // nothing follows the text
};

// The name is captured by value because the returned function is kept in failed_starts and runs
// long after the argument is gone. The same holds for the two helpers below.
auto removing(const std::string& name) {
    return [name](Board& board) { std::filesystem::remove(board.path(name)); };
}

// With no settings it leaves the configuration as it is, for the rows whose arguments alone make
// the start fail.
auto setting(const Settings& settings) {
    return [settings](Board& board) { board.configure(settings); };
}

// An empty file is a different case from a missing one: for DOOR.SYS the exit code is 2 instead of
// 1, and for PROMPTS.DAT the message says READ instead of OPEN.
auto emptying(const std::string& name) {
    return [name](Board& board) { board.write(name, ""); };
}

// An exit status keeps eight bits, so -209 arrives as 256 - 209 = 47, and -203 as 53.
constexpr int file_missing = 47;    // the low byte of the kit's -209
constexpr int no_such_record = 53;  // and of -203

// Rows that give no arguments start node 1 with KALDRO. NoArguments has to spell out its empty
// list, or it would get that default.
const FailedStart failed_starts[] = {
    {"NoArguments", setting({}), "KIVVEX <configuration filename> <node number>", 1, {}},
    {"NoConfiguration", removing("KALDRO.DBF"), "Configuration FILE NOT FOUND!", 1},
    {"NoPrompts", removing("PROMPTS.DAT"), "I can't OPEN PROMPTS.DAT", 1},
    {"EmptyPrompts", emptying("PROMPTS.DAT"), "I can't READ PROMPTS.DAT", 1},
    {"NoRecordForNode", setting({}), "no record for this node", no_such_record, {"KALDRO", "3"}},
    {"NoTableNamed", setting({{"DBFNAME", ""}}), "DBFNAME is a REQUIRED FIELD!", 1},
    {"NoDoorFile", removing("DOOR.SYS"), "NOT FIND DOOR file listed in Field #9 in KALDRO.DBF", 1},
    {"EmptyDoorFile", emptying("DOOR.SYS"), "Could NOT READ DOOR file", 2},
    {"UnknownDoorFile", setting({{"DOORSYSPATH", "ORDERS.DBF"}}), "Unknown BBS DOOR file type", 3},
    {"NoChainTxt", setting({{"DOORSYSPATH", "CHAIN"}}), "Field #9 in  CHAIN", 1},
    {"NoUsersFile",
     setting({{"bbs_type", "pcboard"}}),
     "users file USERS",
     4,
     {"KALDRO", "1", "USERS", "x"}},
    {"BadPortOption",
     setting({{"port_option", "PORT:3F8"}}),
     "Port syntax error: USAGE: PORT:AAAA:X AAAA=COMBASE X=IRQ",
     7,
     {"KALDRO", "1"},
     true},
    {"NoLinkTable", removing("ORDERSL.DBF"), "Linkage .DBF file won't OPEN", file_missing},
    {"NoTableDirectory", setting({{"DBFNAME", "GONE\\ORDERS.DBF"}}), "won't OPEN", file_missing},
    {"NoMainTable", removing("ORDERS.DBF"), "Opening the Main .DBF", file_missing},
};

// The DoorStart constructor has served the table before the test body runs, so spoil finds a
// complete board to break.
class DoorFailsToStart : public DoorStart, public testing::WithParamInterface<FailedStart> {};

TEST_P(DoorFailsToStart, SaysWhyWithOrWithoutATerminal) {
    const FailedStart& start = GetParam();
    start.spoil(board);
    // The same failure is started twice, because the message has two places to go: the error
    // stream when there is no terminal, and the sysop's screen when there is one. In neither case
    // may the exit code differ.
    Call unseen(with_arguments(start.arguments));
    Call watched(with_arguments(start.arguments, Console::terminal));

    watched.sysop().expect_on_screen(start.text);
    EXPECT_EQ(watched.finish(), start.exit_code);
    EXPECT_EQ(unseen.finish(), start.exit_code);
    EXPECT_THAT(unseen.errors(), HasSubstr(start.text));
    if (start.last_words) {
        EXPECT_THAT(unseen.errors(), testing::EndsWith(start.text));
    }
    // The caller is not told about faults in the board's setup.
    EXPECT_THAT(unseen.caller().text(), Not(HasSubstr(start.text)));
}

// The generator puts each row's name in the test's name in place of its index, so a failing row
// can be found and run by name.
INSTANTIATE_TEST_SUITE_P(, DoorFailsToStart, testing::ValuesIn(failed_starts),
                         [](const auto& test) { return test.param.name; });

TEST_F(DoorStart, ErrorLogGetsEightLinesAndTheDoorGoesOn) {
    // No file has this name, which is enough to cause one report in the log. The percent sign is
    // part of the name.
    board.configure({{"report_format", "100%s.FMT"}, {"error_log", "Node.log"}});
    EXPECT_EQ(Call(board).quit(), 0);
    // MatchesRegex has to match the whole file, so a second report or a stray line would fail as
    // well.
    EXPECT_THAT(
        board.read("Node.log"),
        testing::MatchesRegex(
            "\r\n\\* AN ERROR HAS OCCURED - ERROR REPORT on ../../.... at ..:..:.. :\r\n-{76}\r\n"
            "Task : CAN NOT find Print Processing REPORT FORMAT file as specified in CONFIG!\r\n"
            "KIVVEX Error #-1\r\nDos Error #[0-9]+ -> [^\r]+\r\n\\.DBF Error Report : [^\r]+\r\n"
            "Note: Not all errors may apply to current TASK\\.\r\n-{76}"));
}

TEST_F(DoorStart, RelativeNamesBelongToTheServedTablesDirectory) {
    // The dot in the directory's name checks that it is not mistaken for the start of the file's
    // extension.
    board.serve({{"OWNER"}}, {{"EIGHT"}}, {{"Holder"}}, "data.v2/INVOICES");
    board.write("data.v2/DOOR.SYS", door_sys({}));
    board.write("data.v2/REPORT.FMT", "@#001");
    board.configure({{"DBFNAME", "DATA.V2\\INVOICES.DBF"}, {"report_format", "report.fmt"}});

    // The door is started from a directory that holds nothing but PROMPTS.DAT. Table, door file
    // and format file can then be found only through the directory of the served table, and the
    // configuration through its full path, here in lower case.
    Launch launch = with_arguments({board.path("kaldro.dbf"), "2"});
    launch.directory = board.path("elsewhere");
    board.write("elsewhere/PROMPTS.DAT", board.read("PROMPTS.DAT"));
    Call call(launch);
    call.command("B").expect("Holder : EIGHT");

    EXPECT_THAT(board.list("data.v2"), testing::IsSupersetOf({"NODE2", "ATTACH"}));
    // A format file that was not found would have left an ERROR.LOG beside the table, as NODE2 in
    // the board's own directory would show that the wrong base was used.
    EXPECT_FALSE(board.exists("data.v2/ERROR.LOG") || board.exists("NODE2"));
}

TEST_F(DoorStart, ThirdArgumentNamesTheTableAndAFourthIsAUsersFileOnlyForPcboard) {
    board.serve({{"PART"}}, {{"Sprocket"}}, {}, "PARTS");
    // With a fourth argument on a board that is not PCBoard, PARTS.DBF is not taken as the table:
    // the caller sees JOHN SMITH from the configured one.
    Call(with_arguments({"KALDRO", "1", "PARTS.DBF", "x"})).command("B").expect("JOHN SMITH");
    // DBFNAME is blanked so that the third argument is the only source of a table name; without it
    // the start would fail as in NoTableNamed.
    board.configure({{"DBFNAME", ""}});
    Call(with_arguments({"KALDRO", "1", "parts.dbf"})).command("B").expect("Sprocket");
}

// Field 9 holds the bare word, as the manual has it. The caller's name must be whole and clean, or
// the caller owns nothing.
TEST_F(DoorStart, ChainTxtIsReadWithEveryLineEnd) {
    board.serve({{"OWNER", 'C', 25}, {"PART"}}, {{"ADA K LOVELACE", "Sprocket"}});
    // View level 2 shows callers their own records only. Sprocket therefore appears just when the
    // name was read without a leftover of the line end.
    board.configure({{"DOORSYSPATH", "CHAIN"}, {"view_level", "2"}});
    // The seconds are a floating-point number, written either way.
    const std::pair<std::string, std::string> cases[] = {
        {"\r\n", "  2759.90"}, {"\n", "2.7599e3"}, {"\x1a\n", "2759.9"}};
    for (const auto& [line_end, seconds] : cases) {
        const std::map<int, std::string> lines = {
            {3, "ADA K LOVELACE"}, {15, "1"}, {16, seconds}, {20, "38400"}, {21, "2"}};
        board.write("CHAIN.TXT", text_file(22, lines, line_end));

        Call call(board);
        call.command("I").expect("ADA, this").expect(": ADA K LOVELACE\r\n").expect(": 38400\r\n");
        call.caller().expect("Minutes at logon : 45").answer(any_key, " ");
        call.command("B").expect("Sprocket");
        EXPECT_THAT(call.caller().received(), Not(HasSubstr("\x1a")));
    }
    EXPECT_EQ(board.error_log(), "");
}

// Some boards end their first lines one way and the rest another.
TEST_F(DoorStart, DoorFilesOfMixedLineEndsStartTheCallOfTheirCaller) {
    board.serve({{"OWNER", 'C', 25}, {"PART"}}, {{"ADA K LOVELACE", "Sprocket"}});
    const std::pair<std::string, std::map<int, std::string>> door_files[] = {
        {"CHAIN", {{3, "ADA K LOVELACE"}, {15, "1"}, {16, "2759.9"}, {20, "38400"}, {21, "2"}}},
        {"DOOR.SYS", {{1, "COM2:"}, {2, "38400"}, {10, "ADA K LOVELACE"}, {19, "45"}}}};
    for (const std::string mixed : {"LfThenCrLf", "EachInTurn"}) {
        // The result of find is used at once, so both names must be present in board_line_ends.
        const LineEnds& ends =
            std::ranges::find(board_line_ends, mixed, &BoardLineEnds::name)->line_end;
        for (const auto& [name, lines] : door_files) {
            // The configuration holds the bare word CHAIN while the file on disk is CHAIN.TXT;
            // DOOR.SYS goes by one name in both places.
            board.write(name == "CHAIN" ? "CHAIN.TXT" : name, text_file(52, lines, ends));
            board.configure({{"DOORSYSPATH", name}, {"view_level", "2"}});

            Call call(board);
            call.command("I").expect(": ADA K LOVELACE\r\n").expect(": 38400\r\n");
            call.caller().expect("Minutes at logon : 45").answer(any_key, " ");
            call.command("B").expect("Sprocket");
            EXPECT_THAT(call.caller().received(), Not(HasSubstr("\x1a")));
        }
    }
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(DoorStart, CallerWhomTheDoorFileDoesNotNameIsAsked) {
    // The first line, where the name would stand, is blank, so the door has to ask. What is typed
    // in small letters is shown in capitals.
    use_door_file("GENERIC.SYS", "\r\nCOM1:\r\n30\r\n");
    Call call(board);
    call.caller().answer("full name", "quentin blake\r");
    call.command("I").expect("QUENTIN, this").expect(": QUENTIN BLAKE");
}

TEST_F(DoorStart, InformationScreenShowsWhatTheDoorFileCanKnow) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string shown;
    };
    // The expected lines must follow the name directly and run up to the key prompt, so a line for
    // something the door file does not hold would fail the test. DORINFO1.DEF, for example, gives
    // no port speed. Lines that text_file is not given read 77, which is where those figures come
    // from.
    const Case cases[] = {
        {"PCBOARD.SYS", pcboard_sys({{84, "ADA BYRON"}}),
         "Port speed       : 38400\r\nMinutes at logon : 30\r\nError correction : yes\r\n"},
        {"DORINFO1.DEF",
         text_file(12, {{4, "COM1"}, {5, "2400"}, {7, "ADA"}, {8, "BYRON"}, {9, "BATH"}}),
         "From             : BATH\r\nConnect speed    : 2400\r\n"},
        {"CALLINFO.BBS",
         text_file(38,
                   {{1, "ADA BYRON"}, {2, "3"}, {17, "555"}, {20, "Z"}, {30, "COM1"}, {34, "N"}}),
         "Phone            :  data \r\nFrom             : 77\r\nConnect speed    : 9600\r\n"
         "Port speed       : 77\r\nMinutes at logon : 77\r\nProtocol         : Z\r\n"
         "Uploads          : 77\r\nLast file scan   : 77\r\nError correction : no\r\n"}};
    for (const Case& test : cases) {
        use_door_file(test.name, test.bytes);
        Call call(board);
        EXPECT_THAT(call.command("I").expect(any_key).text(),
                    HasSubstr(": ADA BYRON\r\n" + test.shown + "\r\n\r\nPress"));
    }
}

TEST_F(DoorStart, DorinfoGraphicsOneIsAnAnsiCaller) {
    board.write("WELCOME.SCR", "<ansi>");
    board.write("WELCOME.BBS", "<plain>");
    for (const auto& [graphics, shown] : {std::pair{"1", "<ansi>"}, {"0", "<plain>"}}) {
        use_door_file("DORINFO1.DEF", text_file(12, {{4, "COM1"}, {10, graphics}}));
        EXPECT_THAT(Call(board).caller().expect(any_key).text(), HasSubstr(shown));
    }
}

TEST_F(DoorStart, PcboardSysGoesBackWithTheSysopsSwitchesHoweverTheCallEnds) {
    constexpr std::size_t minutes_left = 109;
    // User records are 400 bytes long. BATH stands 25 bytes into the second, and the first is all
    // ones, so reading the wrong record would not put BATH on the status row.
    const std::string users = std::string(400, '1') + std::string(25, ' ') + "BATH";
    board.write("USERS", users);
    board.configure({{"bbs_type", "PCBOARD"}});
    for (const auto& [last_keys, exit_code] : {std::pair{"q\r", 0}, {"\033[19~", 1}}) {  // F8
        // The door writes its changes back into this file, so each round needs a fresh copy.
        use_door_file("PCBOARD.SYS", pcboard_sys());
        Call call(with_arguments({"KALDRO", "1", "USERS", "x"}, Console::terminal));
        call.sysop().expect_on_screen("Your command?").expect_on_screen("- BATH");
        call.sysop().send("\033OR\033x").expect_on_screen("(P)").send(last_keys);  // F3, Alt-X
        EXPECT_EQ(call.finish(), exit_code);

        const std::string written = board.read("PCBOARD.SYS");
        // The minutes are stored as a two-byte word, but a value near 30 fits in the low byte. The
        // comparison below puts the measured value into the expected file, so the clock may move
        // while every other byte has to agree.
        const int minutes = written.at(minutes_left);
        EXPECT_NEAR(minutes, 30, 2);
        EXPECT_EQ(written, pcboard_sys({{2, "-1"}, {8, "X"}, {minutes_left, word(minutes)}}));
        EXPECT_EQ(board.read("USERS"), users);
    }
}

TEST_F(DoorStart, TablesPaddedWithNulsAreUnderstood) {
    // The count is needed: a literal made of NULs would be read as an empty string.
    const std::string nuls(3, '\0');
    board.configure({{"DBFNAME", "ORDERS.DBF" + nuls}, {"view_level", "2"}});
    board.serve({{"OWNER", 'C', 25}, {"PART"}}, {{"JOHN SMITH" + nuls, "Sprocket"}});
    Call(board).command("B").expect("Sprocket");
}

TEST_F(DoorStart, NoByteOfTheCallControlsTheSysopsTerminal) {
    const std::string set_title = "\033]0;owned\a";
    // An octal escape ends after three digits, so this is byte 9B followed by 5n.
    const std::string ask_status = "\2335n";  // with the one-byte form of ESC [
    // The sequences reach the sysop's screen by four ways: the caller's name, a bulletin, a typed
    // command and a record of the table.
    board.log_on({.name = set_title});
    board.write("BULLETIN.SCR", set_title + ask_status);
    board.serve({{"OWNER", 'C', 25}}, {{set_title + ask_status}});

    Call call(board.door(Line::socket, Console::terminal));
    call.command("D").expect(any_key);
    call.sysop().expect_on_screen(any_key).send(" ");
    call.command(ask_status).expect(any_key);
    call.sysop().expect_on_screen("not a command").send(" ");
    call.command("B").expect("]uit");
    // The raw bytes are searched, not the drawn screen, since a terminal would swallow such a
    // sequence without showing it.
    EXPECT_THAT(call.sysop().expect_on_screen("]uit").received(),
                Not(testing::AnyOf(HasSubstr("\033]"), HasSubstr(ask_status))));
}

TEST_F(DoorStart, ServesACallerOnEveryKindOfPortAndLine) {
    // Settings add up from one round to the next, so the third row still has fossil on, and the
    // last one blanks both switches.
    const Settings ports[] = {{{"port_option", "PORT:3E8:10"}},
                              {{"port_option", "2"}, {"fossil", "y"}},
                              {{"port_option", "1"}, {"digiboard", "Yes"}},
                              {{"port_option", "PORT:F:1"}, {"fossil", ""}, {"digiboard", ""}}};
    for (const Settings& port : ports) {
        board.configure(port);
        Call(board.door(Line::socket, Console::terminal)).command("I").expect(": OSLO");
        Call(board.door(Line::stdio_terminal)).command("I").expect(": OSLO");
    }
}

TEST_F(DoorStart, SysopSeesTheCallAboveTheStatusRows) {
    Call call(board.door(Line::socket, Console::terminal));
    call.sysop().expect_on_screen("Your command?").expect_on_screen("KIVVEX PRO 1.25");
    EXPECT_THAT(call.sysop().screen().row(24), HasSubstr("(9600E) JOHN SMITH - OSLO"));

    // The sysop's keys work the menu as the caller's do, and the caller still gets the closing
    // line.
    call.sysop().send("q\r");
    EXPECT_EQ(call.finish(), 0);
    EXPECT_THAT(call.caller().text(), HasSubstr("\r\nKIVVEX PRO 1.25\r\n"));
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(DoorStart, NodeArgumentWithAnLOrWithoutADigitRunsLocallyAsNodeOne) {
    // Three nodes get a record, so that node 3 can be started at the end for comparison.
    board.configure({}, 3);
    const std::string status_line = "(9600E) JOHN SMITH - OSLO";
    for (const std::string node : {"2l", ""}) {
        Call call(with_arguments({"KALDRO", node}, Console::terminal));
        // The clock starts once the door is already running, so the time measured can be shorter
        // than the real pause but not longer.
        const auto started = std::chrono::steady_clock::now();
        call.sysop().expect_on_screen("This is node 1.");
        call.sysop().expect_on_screen("Your command?");
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2'500));
        EXPECT_THAT(call.sysop().screen().text(), Not(HasSubstr(status_line)));
        call.sysop().send("q\r");
        EXPECT_EQ(call.finish(), 0);
    }
    // The argument 2l must not have touched node 2, even though its figure is 2.
    EXPECT_TRUE(board.exists("NODE1"));
    EXPECT_FALSE(board.exists("NODE2"));

    // The screen is painted from the top, so the menu's prompt can show before the status row.
    Call call(with_arguments({"KALDRO", "3"}, Console::terminal));
    EXPECT_THAT(call.sysop().expect_on_screen(status_line).screen().row(24),
                HasSubstr(status_line));
    EXPECT_TRUE(board.exists("NODE3"));
}

TEST_F(DoorStart, EachConfigurationIsAnnouncedToTheSysopInWhiteOnBlue) {
    board.log_on({.port = 0});
    Call call(board.door(Line::none, Console::terminal));
    const Screen& screen = call.sysop().expect_on_screen("this call is local").screen();
    int row = 1;
    while (row < 25 && screen.row(row) != "KIVVEX PRO 1.25") ++row;
    // The loop stops at row 25 when the line is not found, and the test ends here instead of
    // looking at the wrong row.
    ASSERT_LT(row, 25) << screen.text();
    const Look look = screen.look({row, 1});
    EXPECT_EQ(look.foreground, Ink::white);
    EXPECT_TRUE(look.bright);
    EXPECT_EQ(look.background, Ink::blue);
    // The next row is checked so that a screen that is blue all over does not pass.
    EXPECT_NE(screen.look({row + 1, 2}).background, Ink::blue);
    call.sysop().send(" ");
}

TEST_F(DoorStart, NodeWithoutAPortWaitsForTheSysopOnlyIfThereIsOne) {
    board.log_on({.port = 0});
    Call watched(board.door(Line::none, Console::terminal));
    watched.sysop().expect_on_screen("this call is local").send(" ");
    watched.sysop().expect_on_screen("Your command?");

    // With neither caller nor sysop there is no one to press a key, so a door that waited here
    // would not end by itself.
    Call unseen(board.door(Line::none));
    unseen.finish();
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(DoorStart, EndOfTheCallAtTheCommandPromptGivesExitCodeOne) {
    Call dropped(board.door(Line::socket, Console::terminal));
    Call signalled(board);
    // Both calls are brought to the prompt before they are cut off, so that the end falls there
    // and not during the start.
    dropped.caller().expect("Your command?").hang_up();
    signalled.caller().expect("Your command?");
    signalled.signal(SIGTERM);

    EXPECT_EQ(dropped.finish(), 1);
    EXPECT_THAT(dropped.sysop().screen().text(), ContainsRegex("PRO 1.25.*CARRIER DROPPED!"));
    EXPECT_EQ(signalled.finish(), 1);
}

}  // namespace
}  // namespace test
