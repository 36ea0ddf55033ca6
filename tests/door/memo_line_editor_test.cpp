/*
 * Types into the line editor for memos over a real call and then looks at what reached the memo
 * file, the record and the caller's screen. A test opens the editor through the add command, sends
 * its keys and ends with /S on a line of its own, Esc or a lost connection. The file is compared
 * byte by byte, since wrapping and echo concern the screen alone.
 */
#include "tests/door/entry_support.h"

namespace test {
namespace {

using testing::HasSubstr;

class MemoLineEditor : public testing::Test {
protected:
    MemoLineEditor() { board.serve({{"OWNER"}, {"NOTES", 'M', 10}}, {}, {{.keyword = "NAME"}}); }

    static Peer& open_editor(Call& call) { return call.command("A").expect("or press Esc.\r\n"); }

    // As the file holds it, with the closing blank.
    bool stored(const std::string& text) const {
        // The end mark 1A must follow the text directly, so this proves how a memo ends. Text in
        // front of the part looked for would go unnoticed.
        return board.read("ORDERS.DBT").find(text + "\x1A") != std::string::npos;
    }

    Board board;
};

TEST_F(MemoLineEditor, CollectsLinesUntilSlashSOrEscape) {
    Call call(board);
    // The backspace turns HELLX into HELLO, but the two at the start of the next line do not reach
    // back over the line end. The /S behind see is ordinary text, while /s alone on its line, in
    // either case, ends the memo.
    end_adding(open_editor(call).send("HELLX\bO\r\b\bsee /S\r/s\r"));
    end_adding(open_editor(call).send("\x1B"));
    EXPECT_EQ(call.quit(), 0);

    EXPECT_TRUE(stored("HELLO\r\nsee /S\r\n "));
    ASSERT_EQ(board.records().size(), 2U);
    EXPECT_THAT(board.records()[0][1], HasSubstr("HELLO"));
    EXPECT_THAT(board.records()[1][1], testing::AnyOf("", " "));
}

// What a field takes and no more: a control byte would act on the terminal of every later reader.
TEST_F(MemoLineEditor, TakesNoControlBytesAndDelErases) {
    const std::string controls = "\x0E\x0F\x07\x0C\t\x1D\xFF";
    const std::string cent = "\x9B", del = "\x7F";
    Call call(board);
    Peer& caller = open_editor(call);
    const std::size_t before = caller.received().size();
    end_adding(caller.send("a" + controls + "\n" + cent + "bx" + del + "c\r/s\r"));
    EXPECT_EQ(call.quit(), 0);

    EXPECT_TRUE(stored("a" + cent + "bc\r\n "));
    const std::string echoed = caller.received().substr(before);
    EXPECT_EQ(echoed.find_first_of(controls + del), std::string::npos);
}

TEST_F(MemoLineEditor, WrapsLongLinesOnTheScreenAlone) {
    const std::string words = std::string(70, 'a') + " " + std::string(19, 'b');
    const std::string one_word = std::string(100, 'c');
    Call call(board);
    Peer& caller = open_editor(call).send(words + "\r" + one_word + "\rend").expect("end");

    const int row = caller.screen().cursor().row;
    EXPECT_EQ(caller.screen().row(row - 4), std::string(70, 'a'));
    EXPECT_EQ(caller.screen().row(row - 3), std::string(19, 'b'));
    EXPECT_EQ(caller.screen().row(row - 2), std::string(79, 'c'));
    EXPECT_EQ(caller.screen().row(row - 1), std::string(21, 'c'));
    caller.send("\x1B").expect(any_key);
    EXPECT_TRUE(stored(words + "\r\n" + one_word + "\r\nend "));
}

TEST_F(MemoLineEditor, AFullMemoRefusesMoreAndCanStillBeEnded) {
    const std::string line = std::string(60, 'x') + "\r";
    Call call(board);
    Peer& caller = open_editor(call);
    std::string text;
    for (int count = 0; count < 1040; ++count) {
        caller.send(line).expect("\r\n");
        text += line + "\n";
    }
    // The 1040 lines take 62 bytes each with their line ends, 64,480 in all, and the 30 letters y
    // bring the memo to 64,510. The z is one too many and gets only a bell, yet Esc still stores
    // the rest.
    caller.send(std::string(30, 'y') + "z").expect("y\a").send("\x1B").expect(any_key);
    EXPECT_TRUE(stored(text + std::string(30, 'y') + " "));
}

TEST_F(MemoLineEditor, AHangUpKeepsWhatWasTyped) {
    Call call(board);
    open_editor(call).send("so far").expect("so far").hang_up();
    EXPECT_EQ(call.finish(), 1);
    ASSERT_EQ(board.records().size(), 1U);
    EXPECT_THAT(board.records()[0][1], HasSubstr("so far"));
}

TEST_F(MemoLineEditor, AMemoThatCannotBeWrittenLeavesItsFieldBlank) {
    Call call(board);
    end_adding(open_editor(call).send("first\x1B"));
    const std::string memos = board.read("ORDERS.DBT");
    std::filesystem::resize_file(board.path("ORDERS.DBT"), 0);
    end_adding(open_editor(call).send("second\x1B"));
    EXPECT_EQ(call.quit(), 0);

    // The memo file was emptied so that the second memo had nowhere to go. Its old content is put
    // back before reading, because the first record still points into it.
    board.write("ORDERS.DBT", memos);
    ASSERT_EQ(board.records().size(), 2U);
    EXPECT_EQ(board.records()[1][1], "");
    EXPECT_THAT(board.error_log(), HasSubstr("LINE EDITOR MEMO"));
}

}  // namespace
}  // namespace test
