// A caller is known by his name as the board gives it, whatever the screens show of it. Cut to 25
// characters, JOHN SMITH followed by blanks and an X would be JOHN SMITH, and would own his
// records.
#include "tests/door/entry_support.h"
#include "tests/support/door_files.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string clear_answer = "\x19";
const std::string padded_smith = "JOHN SMITH" + std::string(15, ' ') + "X";
const std::string long_name = "JOHN SMITHSON-BAKER-JONES-III";  // 29
const std::string cut_name = long_name.substr(0, 25);

Peer& edit_profile(Call& call) {
    return call.command("I").answer("Change them now?", "Y\r");
}

// One name as each kind of door file gives it, and the name of the caller that its first 25
// characters, or PCBoard's first three words, would make of it.
struct NamedBy {
    std::string name;
    std::string door_file;
    std::string bytes;
    std::string typed;  // to the question of a door file that names nobody
    std::string whole;
    std::string shorter;
    std::string surname_first;
};

const std::string long_surname_first = long_name.substr(5) + "JOHN";

const NamedBy named_by[] = {
    {"DoorSysPadded", "DOOR.SYS", door_sys({.name = padded_smith}), "", padded_smith, "JOHN SMITH",
     padded_smith.substr(5) + "JOHN"},
    {"DoorSysLong", "DOOR.SYS", door_sys({.name = long_name + "   "}), "", long_name, cut_name,
     long_surname_first},
    {"Callinfo", "CALLINFO.BBS", text_file(38, {{1, long_name}, {2, "3"}, {30, "COM1"}}), "",
     long_name, cut_name, long_surname_first},
    {"Dorinfo", "DORINFO1.DEF",
     text_file(12, {{4, "COM1"}, {7, "JOHN"}, {8, long_name.substr(5) + "  "}}), "", long_name,
     cut_name, long_surname_first},
    {"ChainTxt", "CHAIN",
     text_file(22, {{3, long_name + " "}, {15, "1"}, {16, "2759.9"}, {20, "38400"}, {21, "2"}}), "",
     long_name, cut_name, long_surname_first},
    {"GenericSys", "GENERIC.SYS", "\r\nCOM1:\r\n30\r\n", "john smithson-baker-jones-iii  \r",
     long_name, cut_name, long_surname_first},
    {"PcboardSysBlanksInside", "PCBOARD.SYS", pcboard_sys({{84, "JOHN SMITH   X"}}), "",
     "JOHN SMITH   X", "JOHN SMITH", "SMITH   XJOHN"},
    {"PcboardSysFourWords", "PCBOARD.SYS", pcboard_sys({{25, "MARY"}, {84, "MARY ANN DE VRIES"}}),
     "", "MARY ANN DE VRIES", "MARY ANN DE", "ANN DE VRIESMARY"},
};

class WholeName : public testing::Test {
protected:
    WholeName() { board.configure({{"view_level", "2"}, {"edit_level", "2"}}); }

    void serve(int owner_width, const Rows& rows = {}, char note = 'C') {
        board.serve(fields(owner_width, note), rows,
                    {{.keyword = "NAME"}, {.label = "Street", .repeat = "O"}, {.label = "Note"}});
    }
    void write_profiles(int owner_width, const Rows& rows) {
        write_table(board.path("ORDERSS.DBF"), fields(owner_width), rows);
    }
    static std::vector<Field> fields(int owner_width, char note = 'C') {
        return {{"OWNER", 'C', owner_width}, {"STREET"}, {"NOTE", note}};
    }

    Board board;
};

class WholeNameOf : public WholeName, public testing::WithParamInterface<NamedBy> {};

// In a field wide enough for it the whole name is stored, and only that is the caller's: the
// shorter name's record is neither shown to him nor counted as his one record.
TEST_P(WholeNameOf, OwnsWhatItAddsAndNothingOfTheShorterName) {
    const NamedBy& test = GetParam();
    board.serve({{"OWNER", 'C', 30}, {"STREET"}, {"SORTNAME", 'C', 40}}, {{test.shorter, "Elm St"}},
                {{.keyword = "NAME"}, {.label = "Street"}, {.keyword = "SID"}});
    board.write(test.door_file == "CHAIN" ? "CHAIN.TXT" : test.door_file, test.bytes);
    board.configure({{"DOORSYSPATH", test.door_file}, {"add_level", "2"}});

    Call call(board);
    if (!test.typed.empty()) call.caller().answer("full name", test.typed);
    call.command("A").answer("Street   : [", "Oak St\r").answer(any_key, "\r");
    call.command("B").expect("Oak St").expect("[B]rowse, [Q]uit").answer(" : ", "Q");
    call.caller().answer(any_key, " ");
    EXPECT_EQ(call.quit(), 0);

    EXPECT_THAT(call.caller().text(), Not(HasSubstr("Elm St")));
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")),
              test.shorter + "|Elm St|\n" + test.whole + "|Oak St|" + test.surname_first + "\n");
    EXPECT_EQ(board.error_log(), "");
}

INSTANTIATE_TEST_SUITE_P(, WholeNameOf, testing::ValuesIn(named_by),
                         [](const auto& test) { return test.param.name; });

// A name longer than the owner field is nobody's, and adds nothing: neither the blanks inside it
// nor the 25 characters that the screens show make it another caller's.
TEST_F(WholeName, LongerThanTheOwnerFieldItSeesNothingOfTheShorterNameAndAddsNothing) {
    const std::pair<std::string, std::string> cases[] = {
        {padded_smith, "JOHN SMITH"}, {std::string(26, 'A'), std::string(25, 'A')}};
    for (const auto& [name, shorter] : cases) {
        serve(25, {{shorter, "Elm St", "Private: 555-0199"}}, 'M');
        write_profiles(25, {{"DEFAULT SETTINGS", "Main St"}});
        board.write("ERROR.LOG", "");
        board.log_on({.name = name});
        const std::string table = board.read("ORDERS.DBF");

        Call call(board);
        call.command("B").expect("no more records of yours").answer(any_key, "\r");
        call.command("A").expect("too long for this table's owner field").answer(any_key, "\r");
        EXPECT_EQ(call.quit(), 0) << name;
        EXPECT_THAT(call.caller().text(), Not(HasSubstr("Elm St"))) << name;
        EXPECT_THAT(call.caller().text(), Not(HasSubstr("Private"))) << name;
        EXPECT_THAT(board.error_log(), HasSubstr("The caller's name is longer than OWNER FIELD #1 "
                                                 "(25 wide) of ORDERS.DBF"))
            << name;
        EXPECT_EQ(board.read("ORDERS.DBF"), table) << name;
        EXPECT_FALSE(board.exists("JOBNUM")) << name;
    }
}

// The longer caller's first add starts from the defaults, and his profile is his own: the shorter
// caller's saved answer is neither offered to him nor changed by him.
TEST_F(WholeName, ProfilesOfTheLongerAndTheShorterNameAreTwo) {
    serve(30);
    const Row shorter = {cut_name, "PIN 4711"};
    write_profiles(30, {{"DEFAULT SETTINGS", "Main St"}, shorter});
    board.log_on({.name = long_name});

    Call call(board);
    call.command("I").expect("Error correction").settle();
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("Change them now?")));
    call.caller().send(" ");
    Peer& caller = call.command("A").answer("Street : [Main St", clear_answer + "PIN 1234\r");
    caller.answer(any_key, "\r").answer("Street : [PIN 1234", "\r");
    end_adding(caller.answer("Note   : [", "\r"));
    edit_profile(call).answer("Street : [PIN 1234", clear_answer + "PIN 5678\r");
    caller.answer(any_key, "\r");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_THAT(caller.text(), Not(HasSubstr("4711")));

    board.log_on({.name = cut_name});
    Call short_call(board);
    edit_profile(short_call).answer("Street : [PIN 4711", clear_answer + "QUIT\r");
    short_call.caller().answer(any_key, "\r");
    EXPECT_EQ(short_call.quit(), 0);
    EXPECT_EQ(
        as_read_elsewhere(board.path("ORDERSS.DBF")),
        "DEFAULT SETTINGS|Main St|\n" + cut_name + "|PIN 4711|\n" + long_name + "|PIN 5678|\n");
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), long_name + "|PIN 1234|\n");
}

}  // namespace
}  // namespace test
