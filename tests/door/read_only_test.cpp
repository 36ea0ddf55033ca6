// Tables that another program has encrypted, or left in the middle of a transaction: callers browse
// and search them, and are told at once of every change that the kit would refuse.
#include "tests/door/browse.h"
#include "tests/door/files.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct OnlyRead {
    std::string name;
    std::size_t header_byte;
    std::string reason;
};

class ReadOnlyTable : public testing::TestWithParam<OnlyRead> {
protected:
    ReadOnlyTable() {
        board.configure({{"attachments", "Y"}});
        board.serve({{"OWNER", 'C', 14}, {"ITEM", 'C', 12}, {"NOTE", 'M'}},
                    {{"John Smith", "pear", "a note"}, {"John Smith", "plum"}},
                    {{.keyword = "NAME"}, {"Item"}});
        board.write("ORDERS.DBF",
                    board.read("ORDERS.DBF").replace(GetParam().header_byte, 1, "\1"));
    }

    std::string files() const { return board.read("ORDERS.DBF") + board.read("ORDERS.DBT"); }

    Board board;
};

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadOnlyTable,
    testing::Values(OnlyRead{"Encrypted", 15, "ERROR - Table is encrypted, so it can only be read"},
                    OnlyRead{"InTransaction", 14,
                             "ERROR - Table is in mid-transaction, so it can only be read"}),
    [](const auto& instance) { return instance.param.name; });

TEST_P(ReadOnlyTable, IsBrowsedAndSearched) {
    Browse call(board);
    EXPECT_THAT(call.press("Splum\r\rG").row(6), StartsWith("[2] ║ plum"));
    EXPECT_EQ(call.press("Q").leave(), 0);
}

// Nothing is typed or sent for a record that cannot be stored, no job number is used up, and the
// call goes on.
TEST_P(ReadOnlyTable, RefusesEachChangeBeforeAnythingIsTyped) {
    const std::string before = files();
    Browse call(board);
    const auto refused = [&](const std::string& keys) {
        const std::size_t seen = call.caller().text().size();
        call.caller().send(keys).answer(GetParam().reason, "\r");
        call.next_screen();
        return call.caller().text().substr(seen);
    };
    for (const std::string keys : {"D", "U", "E", "A"}) {
        EXPECT_THAT(refused(keys), Not(HasSubstr("this record again?"))) << keys;
    }
    call.press("1\r");  // the one-record view, in which a number chooses a field
    EXPECT_THAT(refused("2\r"), Not(HasSubstr("Type:")));
    EXPECT_THAT(refused("3\r"), Not(HasSubstr("Esc ends")));
    call.caller().send("Q").answer(any_key, " ");
    call.command("A").answer(GetParam().reason, "\r");
    EXPECT_EQ(call.quit(), 0);

    EXPECT_EQ(files(), before);
    EXPECT_FALSE(board.exists("JOBNUM"));
    EXPECT_THAT(call.caller().text(), Not(HasSubstr("Upload your files")));
    EXPECT_THAT(
        logged_tasks(board),
        ElementsAre("Deleting Record during browse_dbf()", "Recalling Record during browse_dbf()",
                    "Entering Record again during browse_dbf()",
                    "Entering Records during add_records()", "Editing Field during browse_dbf()",
                    "Editing Field during browse_dbf()", "Entering Records during add_records()"));
    EXPECT_THAT(board.error_log(), HasSubstr(".DBF Error Report : " + GetParam().reason));
}

// A search's copy of a record may be changed, but its memo goes into the served table's memo
// file, which can only be read too.
TEST_P(ReadOnlyTable, RefusesAMemoEditInASearchsCopyBeforeItIsTyped) {
    const std::string before = files();
    Browse call(board);
    EXPECT_THAT(call.press("Spear\r\rT").header(), StartsWith("Record 1 of 1 in NODE1.1"));
    call.caller().send("3\r").answer(GetParam().reason, "\r");
    EXPECT_THAT(call.next_screen().caller().text(), Not(HasSubstr("Esc ends")));
    EXPECT_EQ(call.press("Q").leave(), 0);
    EXPECT_EQ(files(), before);
    EXPECT_THAT(logged_tasks(board), ElementsAre("Editing Field during browse_dbf()"));
}

}  // namespace
}  // namespace test
