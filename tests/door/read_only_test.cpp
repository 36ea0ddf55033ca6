// A table that another program has encrypted: callers browse and search it, and every write that
// the kit refuses goes to the error log with the kit's reason.
#include "tests/door/browse.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using namespace std::string_literals;

TEST(ReadOnlyTable, IsBrowsedAndSearchedAndEveryRefusedWriteIsLogged) {
    Board board;
    board.serve({{"OWNER", 'C', 14}, {"ITEM", 'C', 12}, {"NOTE", 'M'}},
                {{"John Smith", "pear", "a note"}, {"John Smith", "plum"}});
    const std::size_t encryption = 15;
    board.write("ORDERS.DBF", board.read("ORDERS.DBF").replace(encryption, 1, "\1"));
    const auto files = [&] { return board.read("ORDERS.DBF") + board.read("ORDERS.DBT"); };
    const std::string before = files();

    Browse call(board);
    EXPECT_THAT(call.press("Splum\r\rG").row(6), StartsWith("[2] ║ plum"));
    call.press("Q");
    call.press("D").press("U");
    call.press("2\r");  // the one-record view, in which a number chooses a field
    call.caller().send("2\r").expect("Type: character");
    call.press("fig\r");
    call.caller().send("3\r").expect("Esc ends");
    call.press(key::escape);
    EXPECT_EQ(files(), before);
    const std::string log = board.error_log();
    for (const char* task : {"Deleting Record", "Recalling Record", "Putting Record during FIELD",
                             "Putting Memo during FIELD"}) {
        EXPECT_THAT(log, HasSubstr(std::string("Task : ") + task)) << task;
    }
    EXPECT_THAT(log, HasSubstr(".DBF Error Report : ERROR - Table is encrypted, so it can only be "
                               "read"));

    // A record that cannot be written ends the call, with the kit's status as exit code.
    call.caller().send("A").expect("Adding record 3.");
    call.caller().send("John Smith\rfig\r" + key::escape);
    EXPECT_EQ(call.finish(), 256 - 228);
    EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace test
