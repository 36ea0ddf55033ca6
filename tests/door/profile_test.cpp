/*
 * Runs calls against a board whose table has a companion, ORDERSS.DBF, that keeps a caller's
 * answers for later records. A first add leads through a profile run, which starts from the row of
 * defaults and stores the answers under the caller's name, and then goes on to the record itself.
 * The information command opens the same answers for a change. Expectations are checked on both
 * sides, in the text the caller sees and in the tables left on disk. The fixtures cover plain
 * fields, names longer than the owner field, and groups of fields changed through one numbered
 * list.
 */
#include "tests/door/entry_support.h"
#include "tests/door/files.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Sent ahead of a new answer, this empties the one on offer. Without it typing overwrites from the
// left and keeps the rest: Pine typed over Main St gives Pine St.
const std::string clear_answer = "\x19";

Peer& edit_profile(Call& call) {
    return call.command("I").answer("Change them now?", "Y\r");
}

// The links stand in the order of the fields and treat them differently. Street, with S, is asked
// in the profile run and then filled in by itself. Paper, with O, is offered again for each record
// with the saved choice. Rate comes from the defaults and is asked only if they hold none. Item
// belongs to the record alone.
class Profile : public testing::Test {
protected:
    Profile() {
        board.serve(fields, {},
                    {{.keyword = "NAME"},
                     {.label = "Street", .repeat = "S"},
                     {.label = "Paper", .keyword = "CHOICE", .repeat = "O", .choice = "PAPER.DBF"},
                     {.label = "Rate", .keyword = "DEFAULT"},
                     {.label = "Item"}});
        write_choices(board, "PAPER.DBF", {{"PLAIN"}, {"GLOSSY"}});
    }

    // The numbers in deleted count rows from 1, and such rows stay in the file but are left out by
    // profiles().
    void write_profiles(const Rows& rows, const std::vector<int>& deleted = {}) {
        write_table(board.path("ORDERSS.DBF"), fields, rows, deleted);
    }
    Rows profiles() const { return board.records("ORDERSS.DBF"); }

    const std::vector<Field> fields = {
        {"OWNER", 'C', 25}, {"STREET"}, {"PAPER"}, {"RATE"}, {"ITEM"}};
    // Mixed case and the 1995 behind it make sure that this row is still recognised as the
    // defaults by how its name begins.
    const Row defaults = {"Default settings 1995", "Main St", "PLAIN", "low", ""};
    // This name begins with the caller's own, JOHN SMITH, so a comparison that stopped at the
    // shorter length would hand out another caller's answers.
    const Row smithers = {"JOHN SMITHERS", "Hidden Rd", "GLOSSY", "secret", "secret"};
    // The owner is found without regard to case, and ANOTHER is a choice that PAPER.DBF does not
    // list.
    const Row smith = {"john smith", "Elm St", "ANOTHER", "", "kept"};
    Board board;
};

TEST_F(Profile, TheFirstAddMakesOneFromTheDefaults) {
    write_profiles({defaults, smithers});
    board.write("DEFAULT.BBS", "Tell us once");
    Call call(board);
    Peer& caller = call.command("A").expect("Tell us once").answer(any_key, "\r");
    // Street and Paper are asked once for the profile. The record that follows shows Street as
    // settled and offers Paper again, now with GLOSSY as the current choice.
    caller.answer("Street : [Main St   ]", "Pine\r")
        .expect("Your current choice is PLAIN")
        .answer(pick_question, "2\r")
        .answer(any_key, "\r");
    caller.expect("Street : Pine St")
        .expect("Your current choice is GLOSSY")
        .answer(pick_question, "\r")
        .expect("Rate   : low");
    end_adding(caller.answer("Item", "Map\r"));
    // The second add skips the profile run and starts with the saved answers. Q at the list
    // abandons that record, so only one is found below.
    call.command("A").expect("Street : Pine St").answer(pick_question, "Q").answer(any_key, "\r");

    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(profiles(),
              (Rows{defaults, smithers, {"JOHN SMITH", "Pine St", "GLOSSY", "low", ""}}));
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "Pine St", "GLOSSY", "low", "Map"}}));
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(Profile, WithoutDefaultsANewOneStartsBlank) {
    write_profiles({{"MARY JONES"}, smithers}, {1});
    Call call(board);
    call.command("A").answer("Street : [          ]", "Pine\r").answer(pick_question, "1\r");
    call.caller().answer(any_key, "\r").answer(pick_question, "\r").expect("Rate   : [");

    EXPECT_EQ(profiles(), (Rows{smithers, {"JOHN SMITH", "Pine", "PLAIN", "", ""}}));
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(Profile, AbandoningTheFirstOneEndsTheCall) {
    write_profiles({defaults});
    Call call(board);
    call.command("A").answer("Street", "QUIT\r").answer(any_key, "\r");
    EXPECT_EQ(call.finish(), 1);
    EXPECT_EQ(profiles(), Rows{defaults});
    EXPECT_THAT(board.records(), IsEmpty());
}

TEST_F(Profile, AnEditCountsOnlyWhenItIsCompleted) {
    write_profiles({defaults, smithers, smith});
    Call call(board);
    // Ash is already answered when Q abandons the edit at the next field. It must not be saved,
    // and the add below proves it by showing Elm St.
    edit_profile(call).answer("Street : [Elm St", "Ash\r").answer(pick_question, "Q");
    call.caller().answer(any_key, "\r");
    call.command("A").expect("Street : Elm St").answer(pick_question, "Q").answer(any_key, "\r");
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("Your answers are saved.")));
    EXPECT_EQ(profiles()[2], smith);

    // A kept answer is not an OTHER entry, whatever its letters.
    edit_profile(call).answer("Street : [Elm St", clear_answer + "Oak\r");
    call.caller().answer(pick_question, "\r").answer(any_key, "\r").expect("answers are saved.");
    call.command("A").expect("Street : Oak");
    // Saving rewrites the owner in capitals and changes only what the profile run asks for. ITEM
    // keeps its old content, though no question ever touched it.
    EXPECT_EQ(profiles(), (Rows{defaults, smithers, {"JOHN SMITH", "Oak", "ANOTHER", "", "kept"}}));
}

TEST_F(Profile, NobodyWritesTheDefaultsByTakingTheirName) {
    write_profiles({smithers});
    board.log_on({.name = "DEFAULT SETTINGS"});
    Call call(board);
    // The run is completed like any other, and the door goes on to the record, but no row is
    // added. A row under this name would serve as the defaults for everybody else.
    call.command("A").answer("Street : [          ]", "Mine\r").answer(pick_question, "1\r");
    call.caller().expect("Rate");
    EXPECT_EQ(profiles(), Rows{smithers});
}

TEST_F(Profile, ACallerWhoMayAddNoFurtherRecordIsNotAskedForOne) {
    board.configure({{"add_level", "2"}});
    write_table(board.path("ORDERS.DBF"), fields, {smith});
    write_profiles({defaults});
    Call call(board);
    // The refusal comes before the profile run, so the caller types no answers for a record that
    // may not be added. That is why the profile table still holds nothing but the defaults at the
    // end.
    Peer& caller = call.command("A").expect("a record in this table already").answer(any_key, "\r");
    caller.expect("a record in this table already").answer(any_key, "\r");
    call.command("I").answer(any_key, "\r");  // with nothing to offer for an edit
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(profiles(), Rows{defaults});
}

// Nobody types a profile that cannot be stored, nor a record that must wait for one.
TEST_F(Profile, OneInATableThatCanOnlyBeReadIsNeitherMadeNorEdited) {
    const std::string reason = "ERROR - Table is encrypted, so it can only be read";
    const auto encrypt_profiles = [&] {
        // Offset 15 of a dBASE header, counted from 0, is the encryption flag. Setting it makes
        // the door treat the table as encrypted, while the rows themselves remain readable to the
        // test.
        board.write("ORDERSS.DBF", board.read("ORDERSS.DBF").replace(15, 1, "\1"));
    };
    write_profiles({defaults});
    encrypt_profiles();
    Call first(board);
    first.command("A").answer(reason, "\r");
    EXPECT_EQ(first.quit(), 0);
    EXPECT_THAT(first.caller().text(), Not(HasSubstr("Street")));
    EXPECT_FALSE(board.exists("JOBNUM"));

    // Writing the table again also writes a new header, so the flag has to be set a second time.
    write_profiles({defaults, smith});
    encrypt_profiles();
    Call second(board);
    second.command("I").answer(reason, "\r");
    EXPECT_EQ(second.quit(), 0);
    EXPECT_THAT(second.caller().text(), Not(HasSubstr("Change them now?")));
    EXPECT_THAT(board.records(), IsEmpty());
}

TEST_F(Profile, WithoutItsTableEveryFieldIsAsked) {
    Call call(board);
    call.command("A").answer("Street : [", "Pine\r").answer(pick_question, "2\r");
    end_adding(call.caller().answer("Rate   : [", "high\r").answer("Item", "Map\r"));
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "Pine", "GLOSSY", "high", "Map"}}));
}

TEST_F(Profile, ASavedDateKeepsItsCentury) {
    const std::vector<Field> dated = {{"OWNER"}, {"BORN", 'D', 8}};
    board.serve(dated, {}, {{.keyword = "NAME"}, {.label = "Born", .repeat = "O"}});
    write_table(board.path("ORDERSS.DBF"), dated, {{"JOHN SMITH", "18990517"}});
    Call call(board);
    // The year 1899 shows as 99, just as 1999 would. Typing 99 over the month gives 99/17/99,
    // which is no date, and the question returns with the saved value. Enter must then keep
    // 18990517 itself and not read the two digits on the screen back as 1999.
    end_adding(call.command("A")
                   .answer("[05/17/99          ]", "99\r")
                   .answer("[05/17/99          ]", "\r"));
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "18990517"}}));
}

TEST_F(Profile, ADefaultThatIsNoValueOfItsFieldIsNotSaved) {
    const std::vector<Field> typed = {{"OWNER", 'C', 25}, {"COPIES", 'N', 4}, {"RUSH", 'L', 1}};
    board.serve(typed, {},
                {{.keyword = "NAME"},
                 {.label = "Copies", .keyword = "CHOICE", .repeat = "O", .choice = "COPIES.DBF"},
                 {.label = "Rush", .repeat = "S"}});
    write_choices(board, "COPIES.DBF", {{"1"}, {"2"}});
    // Neither value suits its field: many is no number and x is no logical value. The caller
    // accepts what is offered, and the profile must receive blanks, with one line in the log for
    // each field.
    write_table(board.path("ORDERSS.DBF"), typed, {{"DEFAULT SETTINGS", "many", "x"}});
    Call call(board);
    call.command("A").expect("Your current choice is many").answer(pick_question, "\r");
    call.caller().answer("Rush   : [ ]", "\r").answer(any_key, "\r");
    end_adding(call.caller().answer(pick_question, "2\r"));

    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(profiles(), (Rows{{"DEFAULT SETTINGS", "many", "x"}, {"JOHN SMITH", "", ""}}));
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "JOHN SMITH|2|None\n");
    EXPECT_THAT(logged_tasks(board), testing::ElementsAre(testing::HasSubstr("COPIES blank"),
                                                          testing::HasSubstr("RUSH blank")));
}

// Other dBASE programs store numbers right-aligned; the blanks before them are no part of a value.
TEST_F(Profile, APickedNumberIsSavedAsItsValue) {
    const std::vector<Field> counted = {{"OWNER", 'C', 25}, {"COPIES", 'N', 4}};
    board.serve(counted, {},
                {{.keyword = "NAME"},
                 {.label = "Copies", .keyword = "CHOICE", .repeat = "O", .choice = "COPIES.DBF"}});
    // In its field of five places 123 is stored with two blanks in front. Copied as it stands into
    // the four places of COPIES, it would be cut to two blanks and 12.
    write_elsewhere(board, "COPIES.DBF", {{"VALUE", 'N', 5}, {"TEXT", 'C', 20}}, {{"123"}});
    write_table(board.path("ORDERSS.DBF"), counted, {{"DEFAULT SETTINGS"}});
    Call call(board);
    call.command("A").answer(pick_question, "1\r").answer(any_key, "\r");
    end_adding(call.caller().expect("Your current choice is").answer(pick_question, "\r"));
    EXPECT_EQ(call.quit(), 0);
    EXPECT_THAT(call.caller().text(), HasSubstr("Your current choice is 123\r\n"));
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERSS.DBF")),
              "DEFAULT SETTINGS|None\nJOHN SMITH|123\n");
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "JOHN SMITH|123\n");
}

TEST_F(Profile, SavedAndDefaultMemosOutliveAPackOfEitherTable) {
    const std::vector<Field> memos = {{"OWNER", 'C', 25}, {"ADDRESS", 'M'}, {"TERMS", 'M'}};
    board.serve(memos, {{"MARY JONES", "hers", "hers too"}},
                {{.keyword = "NAME"}, {.repeat = "S"}, {.keyword = "DEFAULT"}});
    write_table(board.path("ORDERSS.DBF"), memos,
                {{"ANN LEE", "gone"}, {"DEFAULT SETTINGS", "", "Cash only"}}, {1});
    // The first memo was typed and carries the editor's closing blank. The second is taken from
    // the defaults as it is.
    const Row order = {"JOHN SMITH", "Elm St ", "Cash only"};

    Call first(board);
    end_adding(first.command("A").answer("or press Esc.", "Elm St\x1B").answer(any_key, "\r"));
    EXPECT_EQ(first.quit(), 0);
    EXPECT_EQ(board.records().back(), order);

    // Packing drops deleted rows and moves the memos that remain. ORDERS first loses MARY JONES
    // through the d, while ORDERSS already has ANN LEE marked as deleted. A record that pointed to
    // the profile's copy of a memo, or the reverse, would show the wrong text afterwards, so the
    // second call has to yield the same order again.
    for (const auto& [table, keys] : {std::pair{"ORDERS", " dcy"}, {"ORDERSS", " cy"}}) {
        Program zornal({{BUILD_DIR "/bin/ZORNAL", table}, board.path(), {}, Console::pipes});
        zornal.sysop().send(keys).expect("packed successfully");
        EXPECT_EQ(zornal.finish(), 0);
    }
    Call second(board);
    end_adding(second.command("A"));
    EXPECT_EQ(board.records(), (Rows{order, order}));
    EXPECT_EQ(board.error_log(), "");
}

// Cut to its owner field, a caller's name would be another's: JOHN SMITHSON-BA would own what
// JOHN SMITHSON-BAKER added, see its memo, and be offered his saved answers.
class LongName : public testing::Test {
protected:
    // The caller's name has 19 characters and the owner field 16, so a cut would leave JOHN
    // SMITHSON-BA. DEFAULT SETTINGS is exactly 16 long and still fits.
    LongName() {
        board.configure({{"view_level", "2"}, {"edit_level", "1"}});
        serve(16);
        write_profiles(16, {defaults});
        board.log_on({.name = "JOHN SMITHSON-BAKER"});
    }

    void serve(int owner_width, const Rows& rows = {}) {
        board.serve(fields(owner_width), rows,
                    {{.keyword = "NAME"}, {.label = "Street", .repeat = "S"}, {.label = "Note"}});
    }
    void write_profiles(int owner_width, const Rows& rows) {
        write_table(board.path("ORDERSS.DBF"), fields(owner_width), rows);
    }
    static std::vector<Field> fields(int owner_width) {
        return {{"OWNER", 'C', owner_width}, {"STREET"}, {"NOTE", 'M'}};
    }

    // The caller is told once for each try, and the sysop learns which field to widen.
    void expect_refused(Call& call, std::string_view table, int tries) {
        // The call has to end first, so that the text and the log hold every refusal before they
        // are counted.
        EXPECT_EQ(call.quit(), 0);
        const std::string text = call.caller().text();
        EXPECT_EQ(occurrences(text, "too long for this table's owner field"), tries);
        EXPECT_THAT(text, Not(HasSubstr("Street : [")));
        EXPECT_EQ(occurrences(board.error_log(),
                              "The caller's name is longer than OWNER FIELD #1 "
                              "(16 wide) of " +
                                  std::string(table)),
                  tries);
        EXPECT_FALSE(board.exists("JOBNUM"));  // no job number is taken for it
    }

    static int occurrences(std::string_view text, std::string_view part) {
        int count = 0;
        for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    const Row defaults = {"DEFAULT SETTINGS", "Main St", ""};
    Board board;
};

TEST_F(LongName, AddsNothingToATableWhoseOwnerFieldIsNarrowerThanIt) {
    Call call(board);
    call.command("A").answer(any_key, "\r");
    call.command("B").answer(any_key, "\r");  // an empty table offers to add its first record
    call.caller().answer(any_key, "\r");
    expect_refused(call, "ORDERS.DBF", 2);
    EXPECT_EQ(board.records(), Rows{});
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERSS.DBF")), "DEFAULT SETTINGS|Main St|None\n");

    // A name that fits to the last place is stored whole, and is nobody else's.
    board.log_on({.name = "JOHN SMITHSON-BA"});
    Call fits(board);
    fits.command("A")
        .answer("Street : [Main St   ]", clear_answer + "Elm St\r")
        .answer(any_key, "\r");
    fits.caller().expect("Street : Elm St").expect("or press Esc.\r\n").send("mine\r\x1B");
    end_adding(fits.caller());
    EXPECT_EQ(fits.quit(), 0);
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "JOHN SMITHSON-BA|Elm St|mine\r\n \n");
}

TEST_F(LongName, AddsNothingWhenItsFirstProfileCouldNotHoldIt) {
    // The main table now takes the name, but the profile table keeps the 16 places it got in the
    // constructor. The log must therefore name ORDERSS.DBF, and the record must not be added
    // without its profile.
    serve(25);
    Call call(board);
    call.command("A").answer(any_key, "\r");
    expect_refused(call, "ORDERSS.DBF", 1);
    EXPECT_EQ(board.records(), Rows{});
    EXPECT_EQ(board.records("ORDERSS.DBF"), Rows{defaults});
}

TEST_F(LongName, EntersNoRecordAgain) {
    board.configure({{"view_level", "1"}});
    serve(16, {{"MARY JONES", "Oak St", ""}});
    Call call(board);
    Peer& caller = call.command("B").expect("MARY JONES").answer("]uit", "E");
    caller.answer(any_key, "\r").answer("]uit", "Q").answer(any_key, "\r");
    EXPECT_THAT(caller.text(), Not(HasSubstr("again? (Y/N)")));
    expect_refused(call, "ORDERS.DBF", 1);
    EXPECT_EQ(board.records(), (Rows{{"MARY JONES", "Oak St", ""}}));
}

// Three pens, each followed by a field that is no member.
class TableGroup : public testing::Test {
protected:
    TableGroup() {
        serve_group("O", 7);  // a span of six fields, the most that one column takes
        write_choices(board, "PENS.DBF", {{"GOLD"}, {"PINK"}});
        write_table(board.path("ORDERSS.DBF"), fields, {defaults, saved});
    }

    // The second link record heads the group and gives its last field and the step between
    // members. The group starts at that record's own field, so from field 2 with a last field of 7
    // and a step of 2 the members are 2, 4 and 6. The fields between them have empty links.
    void serve_group(const std::string& repeat, int last_field, int step = 2) {
        const Link member = {.label = "Pen", .choice = "PENS.DBF"};
        board.serve(fields, {},
                    {{.keyword = "NAME"},
                     {"Pen", "TABLE", repeat, "PENS.DBF", last_field, step, 99},
                     {},
                     member,
                     {},
                     member});
    }

    // Ends with the key that leads back to the list, so a caller of this can wait for the changed
    // entry or choose another.
    static Peer& change(Peer& caller, const std::string& entry, const std::string& choice) {
        return caller.answer(which, entry + "\r")
            .answer(pick_question, choice + "\r")
            .answer(any_key, "\r");
    }

    Row profile() const { return board.records("ORDERSS.DBF").back(); }

    static constexpr std::string_view which = "entry to change";
    const std::vector<Field> fields = {
        {"OWNER", 'C', 25}, {"P1", 'C', 5}, {"W1"},        {"P2", 'C', 5}, {"W2"},
        {"P3", 'C', 5},     {"W3"},         {"P4", 'C', 5}};
    const Row defaults = {"DEFAULT SETTINGS", "BLACK", "", "GREY", "", "WHITE", "", "TAN"};
    // The thin in W1 and the CYAN in P4 lie outside the group of three. They show whether a change
    // leaves the rest of the profile alone and keeps it out of the record.
    const Row saved = {"JOHN SMITH", "RED", "thin", "GREEN", "", "BLUE", "", "CYAN"};
    Board board;
};

TEST_F(TableGroup, ChangesGoIntoTheRecordAndOnRequestIntoTheProfile) {
    Call call(board);
    Peer& caller = call.command("A").expect("[ 1]  RED  \r\n[ 2]  GREEN\r\n[ 3]  BLUE ");
    end_adding(caller.answer(which, "4\r").expect("not on the list").answer(which, "\r"));

    // A 0 ends the list as Enter does. After a change the caller is asked whether to keep it: with
    // n GOLD goes into this record only, with y the PINK below goes into the profile too. The
    // unchanged list above brought no such question.
    change(call.command("A"), "2", "1").expect("[ 2]  GOLD").answer(which, "0\r");
    end_adding(caller.answer("Keep these", "n"));
    EXPECT_EQ(profile(), saved);

    change(call.command("A"), "3", "2").answer(which, "\r");
    end_adding(caller.answer("Keep these", "y").expect("saved answers are updated"));
    EXPECT_EQ(profile(), (Row{"JOHN SMITH", "RED", "thin", "GREEN", "", "PINK", "", "CYAN"}));

    call.command("A").answer(which, "1\r").answer(pick_question, "Q").answer(any_key, "\r");
    EXPECT_EQ(call.quit(), 0);
    // The third record has GREEN again and not GOLD, because the list starts from the profile each
    // time. The fourth add was abandoned with Q and left nothing.
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "RED", "", "GREEN", "", "BLUE", "", ""},
                                     {"JOHN SMITH", "RED", "", "GOLD", "", "BLUE", "", ""},
                                     {"JOHN SMITH", "RED", "", "GREEN", "", "PINK", "", ""}}));
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(TableGroup, AWideGroupOfDefaultsTakesTwoColumns) {
    // With a last field of 8 the span grows to seven fields and no longer fits one column, and P4
    // becomes the fourth member. The flag D takes the entries from the defaults, although this
    // caller has a profile of his own.
    serve_group("D", 8);
    Call call(board);
    Peer& caller = call.command("A").expect("[ 1]  BLACK     [ 2]  GREY \r\n[ 3]  WHITE     [ 4]");
    end_adding(caller.answer(which, "\r"));
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "BLACK", "", "GREY", "", "WHITE", "", "TAN"}}));
}

TEST_F(TableGroup, ProfileRunsStoreItsChanges) {
    board.log_on({.name = "ANN LEE"});
    Call call(board);
    // This caller has no row yet, so the list belongs to the profile run and starts from the
    // defaults. TAN is copied along from them, though field 8 is no member.
    Peer& caller = change(call.command("A"), "2", "1").answer(which, "\r").answer(any_key, "\r");
    EXPECT_EQ(profile(), (Row{"ANN LEE", "BLACK", "", "GOLD", "", "WHITE", "", "TAN"}));
    end_adding(caller.expect("[ 2]  GOLD").answer(which, "\r"));

    change(edit_profile(call), "1", "2").expect(which);
    // The list is still open here, yet PINK is already in the table. A group stores a change in a
    // profile edit at once, unlike a plain field, which waits until the edit is completed.
    EXPECT_EQ(profile(), (Row{"ANN LEE", "PINK", "", "GOLD", "", "WHITE", "", "TAN"}));
}

TEST_F(TableGroup, AFieldAfterItInAProfileRunIsAskedOnALineOfItsOwn) {
    const Link member = {.label = "Pen", .choice = "PENS.DBF"};
    board.serve(fields, {},
                {{.keyword = "NAME"},
                 {"Pen", "TABLE", "O", "PENS.DBF", 4, 2},
                 {},
                 member,
                 {.label = "Wish", .repeat = "O"}});
    Call call(board);
    Peer& caller = edit_profile(call).answer(which, "\r").expect("Wish").settle();
    // The cursor waits inside the answer, so its row must begin with the label. Anything left of
    // the list's own question would stand in front of it.
    EXPECT_THAT(caller.screen().row(caller.screen().cursor().row), testing::StartsWith("Wish"));
}

TEST_F(TableGroup, AHangUpAtTheLastQuestionSaves) {
    Call call(board);
    change(call.command("A"), "1", "1").answer(which, "\r").expect("Keep these").hang_up();
    EXPECT_EQ(call.finish(), 1);
    EXPECT_EQ(profile()[1], "GOLD");
    EXPECT_EQ(board.records().at(0)[1], "GOLD");
}

TEST_F(TableGroup, AnEditOfTheProfileSavesAChangeOnlyAsAValueOfItsType) {
    const std::vector<Field> counted = {
        {"OWNER", 'C', 25}, {"Q1", 'N', 5}, {"Q2", 'N', 5}, {"NOTE"}};
    board.serve(counted, {},
                {{.keyword = "NAME"},
                 {"Count", "TABLE", "O", "COUNTS.DBF", 3, 1},
                 {.label = "Count", .choice = "COUNTS.DBF"},
                 {.label = "Note", .repeat = "O"}});
    write_choices(board, "COUNTS.DBF", {{"12"}, {"many"}});
    write_table(board.path("ORDERSS.DBF"), counted, {{"JOHN SMITH", "3", "4", "old"}});
    Call call(board);
    // Entry 2 of the choices is many, which Q2 as a number cannot hold, so the old 4 is replaced
    // by a blank and a line in the log. QUIT at Note abandons the edit, but the group's change is
    // stored by then.
    change(edit_profile(call), "2", "2").answer(which, "\r").answer("Note", "QUIT\r");
    call.caller().answer(any_key, "\r");
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(profile(), (Row{"JOHN SMITH", "3", "", "old"}));
    EXPECT_THAT(logged_tasks(board), testing::ElementsAre(HasSubstr("Q2 blank")));
}

TEST_F(TableGroup, RightAlignedEntriesGoIntoRecordAndProfileAsTheirValues) {
    board.serve({{"OWNER", 'C', 25}, {"Q1", 'N', 3}, {"Q2", 'N', 3}}, {},
                {{.keyword = "NAME"},
                 {"Count", "TABLE", "O", "COUNTS.DBF", 3, 1, 99},
                 {.label = "Count", .choice = "COUNTS.DBF"}});
    // Both tables hold their numbers in five places, and the record has only three. 42 has three
    // blanks in front and 123 has two, so cut as they stand they would arrive as nothing and as 1.
    write_elsewhere(board, "COUNTS.DBF", {{"VALUE", 'N', 5}, {"TEXT", 'C', 20}}, {{"123"}});
    write_elsewhere(board, "ORDERSS.DBF", {{"OWNER", 'C', 25}, {"Q1", 'N', 5}, {"Q2", 'N', 5}},
                    {{"JOHN SMITH", "42", "7"}});
    Call call(board);
    Peer& caller = change(call.command("A"), "2", "1").answer(which, "\r");
    end_adding(caller.answer("Keep these", "y").expect("saved answers are updated"));
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERS.DBF")), "JOHN SMITH|42|123\n");
    EXPECT_EQ(as_read_elsewhere(board.path("ORDERSS.DBF")), "JOHN SMITH|42|123\n");
    EXPECT_EQ(board.error_log(), "");
}

// Without a repeat flag the group needs no profile table, and none is opened.
TEST_F(TableGroup, WithoutAProfileTheEntriesStartBlank) {
    // The constructor has already written this table, so it is removed to show that the group
    // works without it.
    std::filesystem::remove(board.path("ORDERSS.DBF"));
    serve_group("", 6);
    Call call(board);
    Peer& caller = call.command("A").expect("[ 1]       \r\n[ 2]       \r\n[ 3]");
    end_adding(change(caller, "2", "2").answer(which, "\r"));
    EXPECT_EQ(call.quit(), 0);
    EXPECT_EQ(board.records(), (Rows{{"JOHN SMITH", "", "", "PINK", "", "", "", ""}}));
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(TableGroup, ALinkRecordThatDescribesNoGroupEndsTheCall) {
    // The group starts at field 2 of eight. A step of 0 would not move on, a last field of 1 lies
    // before the start, and 9 lies behind the end of the table.
    for (const auto& [last_field, step] : {std::pair{6, 0}, {1, 1}, {9, 1}}) {
        serve_group("O", last_field, step);
        // Emptied for each case, so that a message from the one before cannot stand in for this
        // one's.
        board.write("ERROR.LOG", "");
        Call call(board);
        call.command("A");
        EXPECT_EQ(call.finish(), 1);
        EXPECT_THAT(board.error_log(), HasSubstr("TABLE must have both a correct FLD and IDX"));
    }
}

}  // namespace
}  // namespace test
