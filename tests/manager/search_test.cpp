// Searching, and going on with a search.

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

class Search : public ManagerTest {
protected:
    Search() {
        // NAME is eight wide, so "Jones sm" and "ithaca" stand next to each other in the file and
        // would read as "smith" if fields were not searched one by one.
        given({{"NAME", 'C', 8}, {"TOWN", 'C', 12}, {"BORN", 'D', 8}},
              {{"Jones sm", "ithaca", "19500101"},  // the word only across two fields
               {"Smith", "Smithfield", "19931225"},
               {"Brown", "Hammersmith", "19600101"},
               {"SMITHSON", "Leeds", "19700101"}});
    }

    // The record view at a hit: it begins with the field that holds the word.
    static std::string hit(int record, int field, bool goes_on = true) {
        // For example, hit(2, 2) expects record 2 with <SEARCH>, then -MORE because field 1 lies
        // above the page, then field 2 on top.
        return "#" + std::to_string(record) + " of 4  FILE:T.DBF   Type:dB3 <ACTIVE>" +
               (goes_on ? " <SEARCH>\n" : "\n") + times(80, "─") + (field > 1 ? "\n-MORE" : "") +
               "\n[  " + std::to_string(field) + "]";
    }

    const std::string end_of_file = "End of File Reached.  Press Any Key to Continue.";
};

TEST_F(Search, FindsTheFirstWordInEveryFieldInTurn) {
    // The second Enter leaves the field number empty, which searches all fields. No record holds
    // "john", so a hit shows that only the first word counts.
    Zornal& zornal = view_record().type("ssmith john\r\r").sees(hit(2, 1));
    zornal.sees("\nOr Type S to Continue [S]earching or Type Q to [Q]uit Search Mode...");
    zornal.type("s").sees(hit(2, 2)).type("s").sees(hit(3, 2)).type("s").sees(hit(4, 1));
    zornal.type("s").sees(end_of_file).type(" ").sees(hit(4, 1, false));
    // The search ended at the end of the file, so s asks for a new text instead of going on.
    zornal.type("s").sees("Enter text you wish to search for :");
}

TEST_F(Search, LooksAtOneFieldOnly) {
    Zornal& zornal = view_record().type("ssmith\r1\r").sees(hit(2, 1));
    zornal.type("s").sees(end_of_file).type(" ").sees(hit(4, 1, false));
    // Leeds is a TOWN, so looking in field 3 alone finds nothing.
    zornal.type("sleeds\r3\r").sees(end_of_file);
}

TEST_F(Search, FindsADateAsItIsTypedAndQuitsInTwoSteps) {
    // The date is typed as month, day and year but stored as 19931225, so the text has to be
    // converted before it can match.
    Zornal& zornal = browse().type("s12/25/93\r\r").sees("FILE:T.DBF   <SEARCH>");
    zornal.sees("─\n[2] ║ 19931225 │");
    // The first q only drops <SEARCH> from the title; quitting the program takes another.
    EXPECT_EQ(zornal.type("q").sees("FILE:T.DBF\n").quit(), 0);
}

}  // namespace
}  // namespace test
