// The main menu, menus of configurations, and the sysop's screens.
#include "tests/door/board.h"
#include "tests/support/door_files.h"

namespace test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Serves one table with a single record, owned by JOHN SMITH. The tests put configuration, screens
// and door file on the board first and make the Call after that, so the door finds them in place
// when it starts.
class MainMenu : public testing::Test {
protected:
    MainMenu() { board.serve({{"OWNER", 'C', 25}}, {{"JOHN SMITH"}}); }

    Board board;
};

TEST_F(MainMenu, OffersAndAllowsOnlyWhatTheRightsDo) {
    board.configure(
        {{"add_level", "0"}, {"edit_level", "0"}, {"view_level", "0"}, {"download_level", "0"}});
    Call call(board);
    // One line holds three commands, parted by a semicolon and a blank, and the word add counts as
    // A. A refusal waits for a key but leaves the commands behind it in place, so this single line
    // must bring three refusals.
    call.command("add;b s");
    for (int refused = 0; refused < 3; ++refused) {
        call.caller().expect("not open to you").answer(any_key, " ");
    }
    call.command("G");

    EXPECT_EQ(call.finish(), 0);
    EXPECT_THAT(call.caller().text(), AllOf(HasSubstr("Main menu of Orders :"), HasSubstr("[D]"),
                                            Not(testing::ContainsRegex("\\[[ABSG]\\]"))));
}

TEST_F(MainMenu, InvalidCommandDropsWhatWasTypedAhead) {
    Call call(board);
    call.command("xyz q").expect("\a 'XYZ' is not a command here, JOHN.").answer(any_key, " ");
    call.command("I").expect("Phone            : home 555-0100 data (555) 0199");
    call.caller().expect("Last call        : 950615").expect("Error correction : yes");
}

TEST_F(MainMenu, ControlBytesOfTheDoorFileShowAsBlanksInTheCallerInformation) {
    // The carriage return, the bell and the escape byte turn into one blank apiece. What follows
    // the escape byte stays behind as plain text, so the city reads OS LO [2J and can no longer
    // clear the screen.
    board.log_on({.name = "JOHN\rSMITH", .city = "OS\aLO\x1b[2J"});
    Call call(board);
    call.command("I").expect("Error correction");
    const std::string& received = call.caller().received();
    const std::string clear = "\x1b[2J";
    const std::size_t title = received.find("this is what the board told us");
    ASSERT_NE(title, std::string::npos);
    const std::string shown = received.substr(received.rfind(clear, title) + clear.size());
    EXPECT_THAT(shown, AllOf(HasSubstr("JOHN SMITH"), HasSubstr("OS LO [2J"), Not(HasSubstr("\a")),
                             Not(HasSubstr(clear))));
}

TEST_F(MainMenu, ColoursCanBeSwitchedOffAndOnAgain) {
    board.write("MAINMENU.SCR", "\033[1;31mIn colour\033[2C.");
    board.write("MAINMENU.BBS", "\033[1;31mPlain\033[2C\t100%s");
    Call call(board);
    call.caller().expect("In colour");
    call.command("M").expect("left] ");
    // With colours off the 1;31m sequence is dropped, while the cursor movement 2C still passes.
    // The tab becomes eight blanks, although from column 7 the next tab stop is only one blank
    // away, and %s arrives as it was written.
    EXPECT_THAT(call.caller().received(), HasSubstr("\r\nPlain\033[2C        100%s\r\n["));
    const std::string& received = call.command("M").expect("In colour").expect("left] ").received();
    EXPECT_THAT(received.substr(received.rfind("In colour")), HasSubstr(" left\033[33m] "));
}

TEST_F(MainMenu, EmptyLineAsksAgainAndAnExtendedKeyShowsTheMenuAgain) {
    Call call(board);
    Peer& caller = call.caller();
    call.command("").expect("Your command?");
    caller.settle();
    const std::size_t asked_again = caller.text().size();
    caller.send(doorway_key(0x48)).expect("Main menu of").expect("Your command?");
    const std::string menu = "Main menu of";
    const std::string before = caller.text().substr(0, asked_again);
    ASSERT_NE(before.find(menu), std::string::npos);
    // First and last occurrence are the same place, so the title was shown once, at the start, and
    // the empty line brought back the question alone. The menu drawn for the extended key lies
    // behind the cut.
    EXPECT_EQ(before.find(menu), before.rfind(menu)) << before;
}

TEST_F(MainMenu, WelcomeScreenFallsBackByKindAndGraphics) {
    struct Case {
        std::string kind;
        bool ansi;
        std::vector<std::string> files;
        std::string shown;
    };
    // For a caller with ANSI an empty kind takes SCR even where RIP is present. Kind A prefers SCR
    // with ANSI and BBS without, and falls back to the other if its first choice is missing. R
    // wants RIP, in upper or lower case, and makes do with SCR. T takes BBS whatever the graphics.
    const Case cases[] = {
        {"", true, {"RIP", "SCR", "BBS"}, "SCR"}, {"A", true, {"RIP", "BBS"}, "BBS"},
        {"A", false, {"SCR", "BBS"}, "BBS"},      {"A", false, {"SCR"}, "SCR"},
        {"r", true, {"RIP", "SCR"}, "RIP"},       {"R", false, {"SCR", "BBS"}, "SCR"},
        {"T", true, {"SCR", "BBS"}, "BBS"}};
    int number = 0;
    for (const Case& test : cases) {
        const std::string name = "HELLO" + std::to_string(++number);
        for (const std::string& file : test.files) board.write(name + "." + file, "<" + file + ">");
        board.configure({{"welcome_screen", name}, {"screen_kind", test.kind}});
        board.log_on({.ansi = test.ansi});

        Call call(board);
        EXPECT_THAT(call.caller().expect(any_key).text(), HasSubstr("<" + test.shown + ">"))
            << name;
    }
}

TEST_F(MainMenu, BulletinPagesStopsAndRunsNonstop) {
    std::string bulletin;
    for (int line = 1; line <= 60; ++line) {
        bulletin += "\033[1;33mLine " + std::to_string(line) + ".\r\n";
    }
    board.write("BULLETIN.SCR", bulletin);
    board.log_on({.page_length = 9});
    Call call(board);
    Peer& caller = call.caller();

    call.command("D").answer("Line 9.\r\nMore:", "x\r").answer("Line 19.\r\nMore:", "s");
    caller.expect(any_key);
    EXPECT_THAT(caller.screen().text(), AllOf(HasSubstr("Line 9.\nLine 10."),
                                              Not(HasSubstr("More")), Not(HasSubstr("Line 20"))));
    caller.send(" ");
    call.command("D").answer("Line 9.\r\nMore:", "n").expect("Line 60.");
    EXPECT_THAT(caller.received(), HasSubstr(bulletin.substr(bulletin.find("Line 10"), 600)));

    caller.answer(any_key, " ");
    call.command("D").expect("More:").hang_up();
    EXPECT_EQ(call.finish(), 1);
}

TEST_F(MainMenu, MorePromptGoesAsItCameInColourOrWithout) {
    std::string bulletin;
    for (int line = 1; line <= 12; ++line) bulletin += "Line " + std::to_string(line) + ".\r\n";
    board.write("BULLETIN.BBS", bulletin);
    board.log_on({.page_length = 5});
    const std::string wiped = "\033[u\033[KLine 6.";
    Call call(board);
    Peer& caller = call.caller();

    call.command("D").answer("More:", "\r").answer("More:", "n").answer(any_key, " ");
    EXPECT_THAT(caller.received(),
                HasSubstr("Line 5.\r\n\033[s\033[0;1;31mMore: \033[32mPress [\033[37mEnter"
                          "\033[32m] to go on, [\033[37mS\033[32m]top or [\033[37mN\033[32m]onstop?"
                          "\033[36m " +
                          wiped));
    EXPECT_THAT(caller.received(), HasSubstr("Line 11.\r\n\033[s"));
    EXPECT_THAT(caller.received(), Not(HasSubstr("Line 12.\r\n\033[s")));

    call.command("M").expect("left] ");
    call.command("D").answer("More:", "s").answer(any_key, " ");
    EXPECT_THAT(caller.received(),
                HasSubstr("\033[sMore: Press [Enter] to go on, [S]top or [N]onstop? \033[u\033[K"
                          "\r\n"));
}

TEST_F(MainMenu, PromptsCannotHarmTheDoor) {
    std::string prompts;
    // Prompts 0 to 34 hold printf directives. If a prompt were itself used as the format, they
    // would read or write through arguments that nobody passed.
    for (int line = 0; line <= 34; ++line)
        prompts += "%s%n%99999999d" + std::string(200, '.') + "\r\n";
    prompts += std::string(400, 'w') + "|";  // prompt 35, and no other after it
    board.write("PROMPTS.DAT", prompts);

    Call call(board);
    // Prompt 35 has 401 characters and no line end behind it. It must arrive whole, up to the
    // closing bar, and the door must still take the q.
    call.caller().answer(std::string(400, 'w') + "|", "q\r");
    EXPECT_EQ(call.finish(), 0);
}

// Makes the first configuration a menu, marked by the title @LOADMENU, whose table lists other
// tables. An entry such as PARTS.DBF leads to the configuration PARTSC.DBF in the same directory,
// so a table or menu on offer needs one of its own.
class ConfigMenus : public MainMenu {
protected:
    ConfigMenus() {
        // The order matters, because a configuration takes over the board's settings of the moment
        // it is written. ORDERSC.DBF still describes Orders, while MENUC.DBF, written after the
        // change, describes the menu.
        board.write_configuration("ORDERSC.DBF", {});
        board.configure({{"DBFNAME", "MENU.DBF"}, {"table_title", "@LOADMENU"}});
        board.write_configuration("MENUC.DBF", {});
    }

    void offer(const std::string& menu, const Rows& entries) {
        write_table(board.path(menu), {{"TABLE", 'C', 30}, {"OFFER", 'C', 30}}, entries);
    }
};

TEST_F(ConfigMenus, LeadDownThroughDirectoriesAndBackUp) {
    offer("MENU.DBF", {{"ORDERS.DBF", "Orders"}, {"SHOP\\MORE.DBF", "More tables"}});
    offer("SHOP/MORE.DBF", {{"PARTS.DBF", "Spare parts"}});
    const std::string door_file = board.path("DOOR.SYS");
    board.write_configuration("SHOP/MOREC.DBF",
                              {{"DBFNAME", "MORE.DBF"}, {"DOORSYSPATH", door_file}});
    board.write_configuration(
        "SHOP/PARTSC.DBF",
        {{"DBFNAME", "STOCK\\PARTS.DBF"}, {"table_title", "Parts"}, {"DOORSYSPATH", door_file}});
    board.serve({{"PART"}}, {}, {}, "SHOP/STOCK/PARTS");

    Call call(board);
    // Entry 2 leads to the shop's menu and entry 1 there to Parts. G then returns to the menu from
    // which the table was chosen, a minus climbs one menu higher, and entry 1 at the top opens
    // Orders.
    call.caller().answer("More tables", "2\r").answer("Spare parts", "1\r").expect("menu of Parts");
    call.command("G").answer("Spare parts", "-").answer("More tables", "1\r");
    call.caller().expect("menu of Orders").expect("[G] Go back");
    call.command("G").answer("More tables", "q");
    EXPECT_EQ(call.finish(), 0);
    EXPECT_EQ(board.error_log(), "");
}

// The hall's menu is found where the caller chose it, not at the top's namesake, and so is the
// menu of the rooms below it. Going back leads through each of them again. Every configuration
// names the door file as the manual does, and only the first one's is read.
TEST_F(ConfigMenus, MenuOfTheTopsNameInAnotherDirectoryIsItsOwn) {
    board.write("CHAIN.TXT", text_file(22, {{3, "JOHN SMITH"}, {15, "1"}, {21, "1"}}));
    board.configure({{"DOORSYSPATH", "CHAIN"}});
    offer("MENU.DBF", {{"ORDERS.DBF", "Orders"}, {"HALL\\MENU.DBF", "The hall"}});
    offer("HALL/MENU.DBF", {{"PARTS.DBF", "Spare parts"}, {"ROOMS\\MENU.DBF", "Rooms"}});
    offer("HALL/ROOMS/MENU.DBF", {{"DESKS.DBF", "Desks"}});
    board.write_configuration("HALL/MENUC.DBF", {});
    board.write_configuration("HALL/ROOMS/MENUC.DBF", {});
    board.write_configuration("HALL/PARTSC.DBF",
                              {{"DBFNAME", "PARTS.DBF"}, {"table_title", "Parts"}});
    board.write_configuration("HALL/ROOMS/DESKSC.DBF",
                              {{"DBFNAME", "DESKS.DBF"}, {"table_title", "Desks"}});
    board.serve({{"PART"}}, {}, {}, "HALL/PARTS");
    board.serve({{"DESK"}}, {}, {}, "HALL/ROOMS/DESKS");

    Call call(board);
    Peer& caller = call.caller();
    caller.answer("The hall", "2\r").answer("Rooms", "1\r").expect("menu of Parts");
    call.command("G").answer("Rooms", "2\r").answer("Desks", "1\r").expect("menu of Desks");
    // Two minus signs climb from the rooms through the hall to the top, one menu at a time. The t
    // further down goes from the hall's menu to the top as well.
    call.command("G").answer("Desks", "-").answer("Rooms", "-").answer("The hall", "2\r");
    caller.answer("Rooms", "t").answer("The hall", "1\r").expect("menu of Orders");
    call.command("G").answer("The hall", "q");
    EXPECT_EQ(call.finish(), 0);
    for (const std::string directory : {"", "HALL/", "HALL/ROOMS/"}) {
        EXPECT_FALSE(board.exists(directory + "ERROR.LOG")) << board.read(directory + "ERROR.LOG");
    }
}

TEST_F(ConfigMenus, CallerCanChangeTablesAHundredTimes) {
    offer("MENU.DBF", {{"ORDERS.DBF"}});
    board.write("MENU.SCR", "Pick a table");
    board.serve({{"OWNER"}, {"NOTES", 'M'}}, {}, {{"Owner", "", "S"}});
    write_table(board.path("ORDERSS.DBF"), {{"OWNER"}, {"NOTES"}});

    Call call(board);
    // A visit opens the table with its memos, links and profiles afresh, so a handle or buffer
    // kept from one visit would add up over a hundred.
    for (int visit = 0; visit < 100; ++visit) {
        call.caller().answer("Pick a table", "1\r");
        call.command("G");
    }
    call.caller().expect("Pick a table");
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(ConfigMenus, NothingOfOneTablesLinksOrProfileCarriesOverToTheNext) {
    offer("MENU.DBF", {{"ORDERS.DBF"}, {"PARTS.DBF"}});
    board.write("MENU.SCR", "Pick a table");
    board.serve({{"OWNER"}, {"SIZE"}}, {}, {{"Owner"}, {"Paper size", "", "S"}});
    write_table(board.path("ORDERSS.DBF"), {{"OWNER"}, {"SIZE"}}, {{"JOHN SMITH", "A4"}});
    board.write_configuration("PARTSC.DBF", {{"DBFNAME", "PARTS.DBF"}, {"table_title", "Parts"}});
    board.serve({{"OWNER"}, {"PART"}}, {{"JOHN SMITH", "Sprocket"}}, {{"Owner"}}, "PARTS");

    Call call(board);
    call.caller().answer("Pick a table", "1\r");
    call.command("I").answer("Change them now?", "n\r");
    call.command("G").answer("Pick a table", "2\r");
    call.command("I").answer(any_key, " ");
    call.command("B").expect(" PART : Sprocket");
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(ConfigMenus, MissingMenuTableEndsTheDoor) {
    EXPECT_EQ(Call(board).finish(), 1);
    EXPECT_THAT(board.error_log(), HasSubstr("Trying to Open CHOICE .DBF"));
}

}  // namespace
}  // namespace test
