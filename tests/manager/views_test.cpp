// The two views, and the keys that move them.

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

// It starts with a line break and a blank line. Placed straight after a row or field, it proves
// that this one is the last, since otherwise [N]ext or +MORE would stand between them.
const std::string command_prompt = R"(

Edit[#], [G]o, [+], [-], [N]ext, [P]rev, [D]el, [U]ndel, [M]emo, [A]dd, [H]elp
[S]earch, [J]ump, [E]dit, [L]ines, [C]lean, [I]nfo, [B]rowse, [Q]uit :)";

// Empty keys type nothing, so such a step checks another part of the screen that the step before
// it left.
struct Step {
    std::string keys;
    std::string shown;
};

class Views : public ManagerTest {
protected:
    // One field, holding r1, r2 and so on.
    void given_records(int count) {
        Rows rows;
        for (int record = 1; record <= count; ++record)
            rows.push_back({"r" + std::to_string(record)});
        given({{"NAME", 'C', 8}}, rows);
    }

    // Two records, with fields named F1, F2 and so on.
    void given_fields(int count, int length) {
        std::vector<Field> fields;
        for (int field = 1; field <= count; ++field) {
            fields.push_back({"F" + std::to_string(field), 'C', length});
        }
        given(fields, {{}, {}});
    }

    // Every step starts where the last one left the program, so steps cannot be reordered or
    // removed without working out the later ones again.
    static void follow(Zornal& zornal, const std::vector<Step>& steps) {
        for (const Step& step : steps) zornal.type(step.keys).sees(step.shown);
    }
};

TEST_F(Views, BrowseViewIsAGridWithACutLastColumn) {
    given({{"FLAG", 'L', 1}, {"NAME", 'C', 12}, {"REMARK", 'C', 100}},
          {{"T", "Ada", times(100, "x")}, {"F", "Alan"}}, {2});
    // The columns before REMARK take 25 places, which leaves 54 for it on a 79-wide line. Its
    // heading is padded to 54 and followed by + because the field goes on, and 54 of the 100 x are
    // shown. FLAG is one wide, so its heading is cut to F.
    Zornal& zornal = browse().sees("\nZORNAL - Record [B]rowse MODE - FILE:T.DBF\n" +            //
                                   times(79, "─") + "\n" +                                       //
                                   "REC#║ F │ NAME         │ REMARK" + times(48, " ") + "+\n" +  //
                                   times(79, "─") + "\n" +                                       //
                                   "[1] ║ T │ Ada          │ " + times(54, "x") + "\n" +         //
                                   "[2] * F │ Alan         │" + command_prompt);
    EXPECT_EQ(zornal.colour_of("Ada"), "bright green");
    EXPECT_EQ(zornal.colour_of("Alan"), "bright cyan");
    // Record 2 is deleted, which the star and the red mark show.
    EXPECT_EQ(zornal.colour_of("* F"), "bright red");
    // The key letter stands out in white from the green rest of its word.
    EXPECT_EQ(zornal.colour_of("S]earch"), "bright white");
    EXPECT_EQ(zornal.colour_of("earch"), "bright green");
}

TEST_F(Views, BrowseViewMovesOverRecords) {
    // With 14 rows to a page, the last row of one page heads the next: 1, 14, 27. Paging back from
    // 29 gives 16, then 3, then stops at 1. End shows the last full page, 17 to 30.
    given_records(30);
    const std::string top = "─\n";
    // A limit of 1 still gives six rows. The refused 129 changes nothing, as the next n moves from
    // 1 to 6. The spaces before n and j9 dismiss the error messages. In the record view Down keeps
    // the record, so n, Down, n leads from 3 to 5.
    follow(browse().sees("REC# ║ NAME     │\n").sees("[14] ║ r14      │\n[N]ext"),
           {{"n", "[P]rev" + times(73, "─") + "\n[14]"},
            {key::page_down, top + "[27]"},
            {"", "[30] ║ r30      │" + command_prompt},
            {"N", top + "[30]"},
            {key::down + key::up, top + "[29]"},
            {"p", top + "[16]"},
            {key::page_up + key::page_up, top + "[ 1]"},
            {key::up + key::down, top + "[ 2]"},
            {key::end, top + "[17]"},
            {key::home, top + "[ 1]"},
            {"l1\r", "[ 6] ║ r6       │\n[N]ext"},
            {"l129\r", "*** LINE LIMIT MUST BE BETWEEN 1 THRU 128 ***"},
            {" n", top + "[ 6]"},
            {"j31\r", "*** Invalid Record # - Press Any Key to Continue ***"},
            {" j9\r", top + "[ 9]"},
            {"319\r", "RECORD VIEW/EDIT #3 of 30"},
            {"n" + key::down + "n", "#5 of 30"},
            {"p", "#4 of 30"}});
}

TEST_F(Views, BrowseViewMovesOverColumns) {
    given_fields(6, 30);
    // Two 30-wide columns fit, so Ctrl-Right goes from F2 to F4, and Ctrl-Left from F3 stops at
    // F1. Right from F6 comes round to F1. A dash after ║ tells that columns lie to the left. The
    // record view then opens at the field that was leftmost, here 3.
    follow(browse(), {{"-+", "║-F2 "},
                      {key::ctrl_right, "║-F4 "},
                      {key::left, "║-F3 "},
                      {key::ctrl_left, "║ F1 "},
                      {"g6\r", "║-F6 "},
                      {key::right, "║ F1 "},
                      {"g7\r", "*** Invalid Field # - Press Any Key to Continue ***"},
                      {" " + key::ctrl_right + "b", "-MORE\n[  3]"},
                      {"-", "─\n[  1]"}});
}

TEST_F(Views, RecordNumbersGoBeyond16Bits) {
    given_records(1'000'001);
    // In 16 bits 65537 would turn into 1, and in 32 bits so would 4294967297. The first must reach
    // its own record, and the second must be refused.
    follow(browse(), {{"j65537\r", "─\n[  65537] ║ r65537 "},
                      {"j4294967297\r", "*** Invalid Record #"},
                      {" 1000001\r", "#1000001 of 1000001"}});
}

TEST_F(Views, RecordViewShowsEachTypeAndNeverWrites) {
    // DIED is left blank and is no valid date, so the view shows an error in its place and still
    // goes on to NOTES.
    given({{"NAME"}, {"OWES", 'N', 8, 2}, {"BORN", 'D', 8}, {"DIED", 'D', 8}, {"NOTES", 'M'}},
          {{"Ada", "   12.50", "19301225"}}, {1});
    const std::string before = files();

    Zornal& zornal = view_record();
    zornal.sees("\nRECORD VIEW/EDIT #1 of 1  FILE:T.DBF   Type:dB3 <DELETED>\n" + times(80, "─") +
                R"(
[  1]       NAME : Ada
[  2]       OWES :    12.50
[  3]       BORN : 12/25/30
[  4]       DIED : ERROR - )");
    zornal.sees("\n[  5]      NOTES :" + command_prompt);
    // Pressing i adds type, length and, for numbers, decimals to each row. NAME was given no type
    // or length and shows the defaults, C and 10.
    zornal.type("i").sees("[  1] [C, 10]          NAME : Ada\n[  2] [N,  8, 2]       OWES :");

    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(files(), before);
}

TEST_F(Views, RecordViewPagesOverFields) {
    given_fields(20, 60);  // two lines each, so eight to a page
    const std::string first_page = "─\n[  1]";
    // Pages start at fields 1, 9 and 17. Changing to record 2 keeps the page, so Page Down goes on
    // from 9 to 17. Two = from 9 pass the last page and come round to the first.
    follow(view_record().sees("[  8]         F8 :\n+MORE"), {{"-+", "-MORE\n[  9]"},
                                                             {"n", "#2 of 2"},
                                                             {key::page_down, "-MORE\n[ 17]"},
                                                             {"", "F20 :" + command_prompt},
                                                             {key::page_up, "-MORE\n[  9]"},
                                                             {"==", first_page},
                                                             {"g7\r", "-MORE\n[  7]"},
                                                             {"+", first_page},
                                                             {"+g12\r", "-MORE\n[ 12]"},
                                                             {"-", first_page}});
}

TEST_F(Views, AMemoWithoutRoomOpensTheNextPageHoweverShortThatIs) {
    // At the smallest page the memo's name still fits under NAME but its text does not, so + opens
    // a page that starts with the memo. That page shows five of the six lines, and LAST follows.
    given({{"NAME"}, {"NOTES", 'M'}, {"LAST"}}, {{"Ada", "1\r\n2\r\n3\r\n4\r\n5\r\n6", "end"}});
    follow(view_record(), {{"l1\r", "[  2]      NOTES :\n+MORE"},
                           {"+", "-MORE\n[  2]      NOTES : Record #1\n[--- Memo Display"},
                           {"", "]\n1\n2\n3\n4\n5\n\n[  3]       LAST : end"}});
}

TEST_F(Views, HelpListsTheKeysOnOneScreen) {
    given_records(1);
    // The second step finds the title on the screen that already shows the last line, so nothing
    // has scrolled off. There q only closes the help.
    follow(browse(), {{"h", "Leave search mode, or quit\n\n*** Press Any Key"},
                      {"", "ZORNAL - Keys"},
                      {"q", "[B]rowse MODE"}});
}

}  // namespace
}  // namespace test
