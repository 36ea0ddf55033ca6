// Loading the served table: its link records, the table, its memo file and its profile table.
#include "door/app/startup/served_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "dbase/table.h"
#include "door/app/entry/link_table.h"
#include "door/app/entry/profile.h"
#include "door/app/startup/config.h"
#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "tests/support/board.h"

namespace {

using namespace door;
using testing::HasSubstr;

// The rows give their values by position, so the order here has to match the rows in the tests
// below.
const std::vector<test::Field> link_fields = {
    {"LABEL", 'C', 20}, {"KEYWORD", 'C', 7}, {"REPEAT", 'C', 1}, {"CHOICE", 'C', 49},
    {"FLD", 'N', 3},    {"IDX", 'N', 3},     {"NEXT", 'N', 4},   {"SPARE1"},
    {"SPARE2"},         {"SPARE3", 'N', 3}};

// The served table is ORDERS, without records. Two companions take their names from it: ORDERSL
// with the links, which each test writes through link(), and ORDERSS with the profiles.
// config_record is filled by hand, as get_config is not called.
class ServedTable : public testing::Test {
protected:
    ServedTable() {
        dos::boot(pc::Role::door);
        dbase::init(20, 0);
        dos::change_directory(board.path().string());
        config_record.DBFNAME = "ORDERS.DBF";
        config_record.owner_field = 1;
        test::write_table(board.path("ORDERS.DBF"), {{"OWNER", 'C', 25}, {"SIZE"}});
    }

    // The deleted records are given by number, counted from 1, so 5 means the entry at index 4 of
    // link_table. Calling this again replaces the table.
    void link(const test::Rows& links, const std::vector<int>& deleted = {}) const {
        test::write_table(board.path("ORDERSL.DBF"), link_fields, links, deleted);
    }

    test::Board board;
};

TEST_F(ServedTable, TakesTheFirst128LinkRecordsAndDeletedOnesToo) {
    test::Rows links;
    for (int record = 1; record <= 200; ++record) {
        links.push_back({"Label " + std::to_string(record), "keys", "", "sizes.dbf", " 12", "-3",
                         "7x", "Spare one", "Spare two", "9"});
    }
    link(links, {5});
    open_served_table();

    // The deleted record has kept its place. Were it skipped, "Label 6" would stand here and the
    // last entry would be "Label 129".
    const link_record& fifth = link_table.at(4);
    EXPECT_EQ(fifth.prompt_label, "Label 5");
    EXPECT_EQ(fifth.keyword, "KEYS");
    EXPECT_EQ(fifth.choice_name, "SIZES.DBF");
    EXPECT_EQ(fifth.FLD, 12);
    EXPECT_EQ(fifth.IDX, -3);
    // A number is read as far as its digits go: "7x" gives 7, and the leading blank of " 12" does
    // not matter.
    EXPECT_EQ(fifth.next_field, 7);
    // The spare text keeps the blank that fills its column, while the label above has lost its
    // own.
    EXPECT_EQ(fifth.link_spare_text_1, "Spare one ");
    EXPECT_EQ(fifth.link_spare_number, 9);
    EXPECT_EQ(link_table.back().prompt_label, "Label 128");
    EXPECT_THAT(board.error_log(), HasSubstr("Task : Getting Record from Linkage .DBF"));
    EXPECT_FALSE(profile_state.profile_used);
}

TEST_F(ServedTable, RepeatFlagOrDefaultKeywordOpensTheProfileTable) {
    test::write_table(board.path("ORDERSS.DBF"), {{"OWNER", 'C', 25}, {"SIZE"}},
                      {{"DEFAULT SETTINGS", "A4"}});
    // Either sign is enough, and small letters will do: an "o" as the repeat flag, or "default" as
    // the keyword.
    for (const test::Row& asking : {test::Row{"Size", "", "o"}, {"Size", "default"}}) {
        link({{"Owner"}, asking});
        open_served_table();
        EXPECT_TRUE(profile_state.profile_used);
        EXPECT_TRUE(profile_state.profile_open);
        // Record numbers count from 1, so 1 is the record DEFAULT SETTINGS, and 0 means that none
        // was found.
        EXPECT_EQ(profile_state.default_settings_recno, 1u);
        // The tables are closed before the next round writes the link table anew and opens them
        // again.
        close_served_table();
    }
    // An X is not among the repeat flags that ask for a profile, so ORDERSS is left alone although
    // it exists.
    link({{"Owner"}, {"Size", "", "X"}});
    open_served_table();
    EXPECT_FALSE(profile_state.profile_used);
    EXPECT_EQ(board.error_log(), "");
}

TEST_F(ServedTable, ProfileTableThatOpensWithAWarningIsNotUsed) {
    test::write_table(board.path("ORDERSS.DBF"), {{"OWNER", 'C', 25}, {"SIZE"}},
                      {{"DEFAULT SETTINGS", "A4"}, {"JOHN SMITH", "A5"}});
    // OWNER alone takes 25 bytes, so a cut of 20 damages the second record and leaves DEFAULT
    // SETTINGS whole. The profile is refused all the same, because the length no longer fits the
    // header.
    std::filesystem::resize_file(board.path("ORDERSS.DBF"),
                                 std::filesystem::file_size(board.path("ORDERSS.DBF")) - 20);
    link({{"Owner"}, {"Size", "", "S"}});
    open_served_table();

    // The two flags differ on purpose: the links ask for a profile, but its table is not open, so
    // code that reads it must look at profile_open.
    EXPECT_TRUE(profile_state.profile_used);
    EXPECT_FALSE(profile_state.profile_open);
    EXPECT_EQ(profile_state.default_settings_recno, 0u);
    EXPECT_THAT(board.error_log(),
                HasSubstr("Task : Trying to OPEN the DEFAULT USER PROFILE .DBF"));
}

}  // namespace
