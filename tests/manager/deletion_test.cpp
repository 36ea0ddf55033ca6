// Deleting, recalling and packing.

#include <algorithm>

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

class Deletion : public ManagerTest {
protected:
    Deletion() {
        // The 2 is a record number counted from 1, so each test starts with Alan marked as deleted
        // and Ada and Grace active.
        given({{"NAME"}, {"NOTES", 'M'}},
              {{"Ada", "first"}, {"Alan", "second"}, {"Grace", "third"}}, {2});
    }
};

TEST_F(Deletion, ThePackRemovesMarkedRecordsAndTheirMemos) {
    // A star in place of the bar after the number shows the deletion mark.
    Zornal& zornal = browse().type("d").sees("[1] * Ada");
    zornal.type(key::down + "u").sees("[2] ║ Alan");
    // Enter alone declines the pack, so Ada is still there, marked, in the check that follows.
    zornal.type("c").sees("PACK AND CLEAN this database? (Y/N)").type("\r").sees("[B]rowse MODE");
    EXPECT_EQ(stored(Records::deleted), (Rows{{"Ada", "first"}}));

    zornal.type("cy").sees("Database pack is successful.\nMemo file : T.DBT packed successfully.");
    // A pack ends the run by itself, without a q.
    EXPECT_EQ(zornal.finish(), 0);
    EXPECT_EQ(stored(), (Rows{{"Alan", "second"}, {"Grace", "third"}}));
    EXPECT_EQ(stored(Records::deleted), Rows{});
    EXPECT_THAT(files(), testing::Not(testing::HasSubstr("first")));
}

// Grace's memo has lost its end marks, and the number in Ada's field lies past the end of the file.
TEST_F(Deletion, ThePackKeepsAMemoThatRunsToTheEndAndCountsTheFieldsThatItBlanks) {
    const std::string memos = directory.read("T.DBT");
    // The cut falls right behind the five letters of the last memo.
    directory.write("T.DBT", memos.substr(0, memos.rfind("third") + 5));
    // The header takes 32 bytes, 32 for each of two fields and 1 to close it, 97 in all. The
    // deletion flag and the 10 bytes of NAME come before the memo field.
    constexpr std::size_t adas_memo_field = 97 + 1 + 10;
    directory.write("T.DBF", directory.read("T.DBF").replace(adas_memo_field, 2, "9 "));

    Zornal& zornal = view_record().type("cy");
    zornal.sees(
        "Memo file : T.DBT packed successfully.\n"
        "Blanked 1 memo field whose memo was not in T.DBT.");
    EXPECT_EQ(zornal.finish(), 0);
    EXPECT_EQ(stored(), (Rows{{"Ada", ""}, {"Grace", "third"}}));
}

TEST_F(Deletion, APackThatWouldLoseMemoTextPacksNoMemoAndNamesTheRecord) {
    std::string memos = directory.read("T.DBT");
    // Here no memo keeps an end mark, whereas the test above took away only the last one's.
    std::ranges::replace(memos, '\x1A', ' ');
    directory.write("T.DBT", memos);
    const Rows before = stored();

    Zornal& zornal = view_record().type("cy").sees(
        "Database pack is successful.\n"
        "*** ERROR - Memo is damaged, so the memo file was not packed *** Record #1");
    EXPECT_EQ(zornal.finish(), 26);  // the low byte of the kit's status
    EXPECT_FALSE(zornal.screen().shows("packed successfully"));
    EXPECT_EQ(directory.read("T.DBT"), memos);
    EXPECT_EQ(stored(), before);
}

TEST_F(Deletion, ThePackRunsOnlyWithTheTableToItself) {
    const std::string before = files();
    // The fixture holds one program at a time, so the second is a local, which keeps the table
    // open until the test ends.
    Zornal other(directory, {zornal_program, "t"});
    other.sees("PRESS ANY KEY");

    Zornal& zornal = browse().type("cy").sees("\n*** ERROR - ");
    EXPECT_GT(zornal.finish(), 1);
    EXPECT_FALSE(zornal.screen().shows("successful"));
    EXPECT_EQ(files(), before);
}

TEST_F(Deletion, AFailedMemoPackIsAFailedRun) {
    // The table, 97 bytes of header and three records of 21, stays below the limit of 512 and can
    // be packed; a memo file with any text in it cannot.
    Zornal& zornal = view_record_on_full_disk().type("cy");
    EXPECT_GT(zornal.sees("Database pack is successful.\n*** ERROR - ").finish(), 1);
    EXPECT_EQ(stored(), (Rows{{"Ada", "first"}, {"Grace", "third"}}));
}

}  // namespace
}  // namespace test
