// Deleting, recalling and packing.

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

class Deletion : public ManagerTest {
protected:
    Deletion() {
        given({{"NAME"}, {"NOTES", 'M'}},
              {{"Ada", "first"}, {"Alan", "second"}, {"Grace", "third"}}, {2});
    }
};

TEST_F(Deletion, ThePackRemovesMarkedRecordsAndTheirMemos) {
    Zornal& zornal = browse().type("d").sees("[1] * Ada");
    zornal.type(key::down + "u").sees("[2] ║ Alan");
    zornal.type("c").sees("PACK AND CLEAN this database? (Y/N)").type("\r").sees("[B]rowse MODE");
    EXPECT_EQ(stored(Records::deleted), (Rows{{"Ada", "first"}}));

    zornal.type("cy").sees("Database pack is successful.\nMemo file : T.DBT packed successfully.");
    EXPECT_EQ(zornal.finish(), 0);
    EXPECT_EQ(stored(), (Rows{{"Alan", "second"}, {"Grace", "third"}}));
    EXPECT_EQ(stored(Records::deleted), Rows{});
    EXPECT_THAT(files(), testing::Not(testing::HasSubstr("first")));
}

TEST_F(Deletion, ThePackRunsOnlyWithTheTableToItself) {
    const std::string before = files();
    Zornal other(directory, {zornal_program, "t"});
    other.sees("PRESS ANY KEY");

    Zornal& zornal = browse().type("cy").sees("\n*** ERROR - ");
    EXPECT_GT(zornal.finish(), 1);
    EXPECT_FALSE(zornal.screen().shows("successful"));
    EXPECT_EQ(files(), before);
}

TEST_F(Deletion, AFailedMemoPackIsAFailedRun) {
    Zornal& zornal = view_record_on_full_disk().type("cy");
    EXPECT_GT(zornal.sees("Database pack is successful.\n*** ERROR - ").finish(), 1);
    EXPECT_EQ(stored(), (Rows{{"Ada", "first"}, {"Grace", "third"}}));
}

}  // namespace
}  // namespace test
