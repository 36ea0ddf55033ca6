// Starting the door: its command line, its files, and the ways in which a start fails.
#include "tests/door/board.h"

namespace test {
namespace {

using testing::HasSubstr;

TEST(DoorStart, CallerIsGreetedAndLeaves) {
    Board board;
    board.serve({{"OWNER"}});
    Call call(board);
    EXPECT_EQ(call.quit(), 0);
    EXPECT_THAT(call.caller().text(), HasSubstr("KIVVEX PRO 1.25"));
    EXPECT_EQ(board.error_log(), "");
}

}  // namespace
}  // namespace test
