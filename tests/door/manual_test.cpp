// The sysop's manual begins with a guest book, made from nothing and called once. Here are its
// steps, key for key, so that the manual cannot drift away from the programs.
#include "tests/door/board.h"
#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

struct NewField {
    std::string name;
    char type;
    std::string length;  // none for a memo
};

// From the name of a table that is not there to the question about the work screen.
void create_table(Zornal& zornal, const std::vector<NewField>& fields) {
    zornal.sees("create this file").type("Y" + std::to_string(fields.size()) + "\r ");
    for (const NewField& field : fields) {
        // A memo is not asked for a length, so an Enter sent for one would answer the next
        // question instead. NAME is typed as NAME, Enter, c, Enter, 25, Enter, Y, but MESSAGE goes
        // straight from its type to the Y.
        const std::string length = field.length.empty() ? "" : field.length + "\r";
        zornal.type(field.name + "\r" + field.type + "\r" + length + "Y");
    }
    zornal.sees("press any key").type(" ").sees("Work Screen Now? (Y/N)");
}

void make_guest_table(const Scratch& board) {
    Zornal zornal(board, {zornal_program, "guests"});
    create_table(zornal, {{"NAME", 'c', "25"}, {"TOWN", 'c', "20"}, {"MESSAGE", 'm', ""}});
    EXPECT_EQ(zornal.type("N").finish(), 0);
}

void make_link_table(const Scratch& board) {
    Zornal zornal(board, {zornal_program, "guestsl"});
    create_table(zornal, {{"LABEL", 'c', "20"},
                          {"KEYWORD", 'c', "7"},
                          {"REPEAT", 'c', "1"},
                          {"CHOICES", 'c', "49"},
                          {"FLD", 'c', "3"},
                          {"IDX", 'c', "3"},
                          {"NEXT", 'c', "3"},
                          {"SPARE1", 'c', "10"},
                          {"SPARE2", 'c', "10"},
                          {"SPARE3", 'c', "5"}});

    // A link record has ten fields. Label and keyword are typed, and eight Enters pass over the
    // others, here and for Town below. The records stand in the order of the guest table's fields,
    // so the first one describes NAME.
    zornal.type("Y").sees("Add a record? (Y/N)").type("YName\rNAME\r" + times(8, "\r"));
    zornal.sees("PRESS ANY KEY").type(" ").sees("[Q]uit :");
    zornal.type("ATown\rFORCE\r" + times(8, "\r")).sees("[2] ║ Town");
    EXPECT_EQ(zornal.quit(), 0);
}

void configure_node_2(const Scratch& board) {
    Zornal zornal(board, {zornal_program, "kaldro"});
    zornal.sees("PRESS ANY KEY").type(" ").sees("[Q]uit :");
    zornal.type("2\r").sees("RECORD VIEW/EDIT #2 of 2");
    const std::pair<std::string, std::string> changes[] = {
        {"1", "GUESTS.DBF"}, {"2", "Guest book"}, {"3", "1"}, {"9", "GENERIC.SYS"}, {"30", "1"}};
    for (const auto& [field, value] : changes) {
        zornal.type(field + "\r" + key::alt_del + value + "\r");
    }
    zornal.type("++").sees("[ 30]       VIEW : 1");
    EXPECT_EQ(zornal.quit(), 0);
}

TEST(Manual, TakesANewTableFromNothingToItsFirstCaller) {
    const Scratch board;
    // These two files are the only ones taken ready-made. The tables, the links and the settings
    // of record 2 come from the steps below.
    for (const std::string name : {"PROMPTS.DAT", "KALDRO.DBF"}) {
        board.write(name, read_file(BUILD_DIR "/share/kivvex/board/" + name));
    }
    make_guest_table(board);
    make_link_table(board);
    configure_node_2(board);

    board.write("GENERIC.SYS", "\nCOM1:\n30\n");
    // The 2 selects the record of KALDRO.DBF that was filled in above, and that record names
    // GENERIC.SYS as its field 9. The file gives no caller's name, so the door begins by asking
    // for one.
    Call call({.command = {BUILD_DIR "/bin/KIVVEX", "KALDRO", "2"},
               .directory = board.path(),
               .line = Line::socket});
    Peer& caller = call.caller().answer("your full name:", "Jane Doe\r");
    // The NAME keyword fills the first field without a question, in capitals, so Town is the first
    // one to answer.
    call.command("A").expect("Name    : JANE DOE").answer("Town", "Oslo\r");
    caller.answer("/S on a line of its own", "Hello from Oslo.\r/S\r");
    caller.answer(any_key, "\r").answer("Add another record? (Y/N)", "N\r");
    call.command("B").expect("Hello from Oslo.").answer("]uit :", "Q\r");
    EXPECT_EQ(call.quit(), 0);

    // The /S line is not stored. The memo keeps the line end before it and gets a closing blank.
    EXPECT_EQ(read_table(board.path("GUESTS.DBF")),
              (Rows{{"JANE DOE", "Oslo", "Hello from Oslo.\r\n "}}));
    EXPECT_FALSE(board.exists("ERROR.LOG"));
}

}  // namespace
}  // namespace test
