// The full-screen memo editor, judged by the caller's screen and by the memo that is stored.
#include <algorithm>
#include <optional>

#include "tests/door/browse.h"

namespace test {
namespace {

constexpr int first_text_row = 2;
const std::string end_mark = "∞";

std::string numbered_lines(int first, int last) {
    std::string text;
    for (int line = first; line <= last; ++line) text += "line " + std::to_string(line) + "\r\n";
    return text;
}

class MemoEditor : public testing::Test {
protected:
    void open(const std::string& memo, std::string_view command_before = "") {
        board.serve({{"OWNER"}, {"NOTE", 'M'}}, {{"ANN", memo}});
        call.emplace(board);
        if (!command_before.empty()) call->press(command_before);
        call->caller().send("2\r").expect("Esc ends");
    }

    // Types, and waits until the window begins with these rows and the cursor is at that place.
    void type(const std::string& keys, const std::vector<std::string>& rows, Place cursor) {
        const auto shown = [&] {
            for (int row = 0; row < std::ssize(rows); ++row) {
                if (call->row(first_text_row + row) != rows[row]) return false;
            }
            return call->caller().screen().cursor() == cursor;
        };
        call->caller().send(keys).wait_until(shown, testing::PrintToString(rows));
    }

    // With its trailing blanks, which the independent reader would cut.
    std::string stored() {
        call->press(key::escape);
        const std::string table = board.read("ORDERS.DBF");
        const std::size_t block = std::stoul(table.substr(table.find("ANN") + 10, 10));
        const std::string memo = board.read("ORDERS.DBT").substr(block * 512);
        return memo.substr(0, memo.find('\x1A'));
    }

    Board board;
    std::optional<Browse> call;
};

TEST_F(MemoEditor, WrapsJoinsAndScrollsAndStoresWhatItShowed) {
    const std::string first(74, 'a');
    open("");
    type(first + " word", {first, "word", end_mark, ""}, {3, 5});
    type("\b", {first + " wor", end_mark}, {2, 79});
    type("k\rthird", {first, "work", "third", end_mark}, {4, 6});
    type(key::up + key::end + key::del, {first, "workthird", end_mark, ""}, {3, 5});

    std::string typed = key::insert + "\r";
    for (int line = 3; line <= 25; ++line) typed += "line " + std::to_string(line) + "\r";
    type(typed, {"line 6", "line 7"}, {22, 1});
    call->caller().expect_on_screen("line 25\nthird");
    type(key::ctrl_page_up, {first, "work", "line 3"}, {2, 1});
    EXPECT_EQ(stored(), first + " work\r\n" + numbered_lines(3, 25) + "third ");
}

TEST_F(MemoEditor, LinesBreakAtTheScreensEdge) {
    struct Case {
        std::string memo;
        std::vector<std::string> rows;
    };
    const std::string words = std::string(40, 'c') + " " + std::string(38, 'd');
    const std::vector<Case> cases = {
        {std::string(78, 'b') + "\r\nnext", {std::string(78, 'b'), "next", end_mark}},
        {words + "\r\nnext", {std::string(40, 'c'), std::string(38, 'd'), "next", end_mark}},
        {std::string(85, 'e'), {std::string(79, 'e'), "eeeeee", end_mark, ""}},
    };
    for (const Case& each : cases) {
        open(each.memo);
        type("", each.rows, {2, 1});
        call.reset();
    }
}

TEST_F(MemoEditor, KeysChangeTheTextAsTheyShould) {
    struct Case {
        std::string before, keys, after;
    };
    const std::string filler(72, 'a');
    const std::string cent = "\x9B";
    const std::vector<Case> cases = {
        // Nothing types over the blank that ends a text typed here. Another program's last
        // character is typed over as any other.
        {"ab ", "XYZ", "XYZ "},
        {"abc", "XYZ", "XYZ"},
        {"abc", key::insert + "X" + key::insert + "Y", "XYbc"},
        // A key at a line's end goes in before its break, however the line was reached.
        {"line one\r\nline two", key::end + "X", "line oneX\r\nline two"},
        {"ABC\r\nDEF", "0123", "0123\r\nDEF"},
        {"ab\r\ncd", "\x04\x04XYZ", "abXYZ\r\ncd"},
        {"ab\ncd", key::end + "XY", "abXY\ncd"},
        {"ab\r\ncd", key::down + "\b" + key::end + key::del + "\b", "ab\r\nc"},
        {"one two three", "\x06\x06\x11\x04\x07\nO", "One to three"},
        {"one\r\ntwo\r\nend", "\x18\x19\x19", "one\r\n"},
        {"ab\r\ncd", "\x18\x05\x04\x16X", "aXb\r\ncd"},
        {"a\tb c", key::right + key::insert + "-", "a-b c"},
        // Control bytes are not typed, and DEL erases as Backspace does. 9Bh is a cent sign.
        {"abc", key::insert + "\x0E\x0F\x10\t\x1E" + cent + "x\x7Fy\xFF", cent + "yabc"},
        // The cursor stays in a word that moves to the next row while it is typed in.
        {filler + " wxyz end", key::ctrl_right + key::right + key::insert + "12345",
         filler + " w12345xyz end"},
    };
    for (const Case& each : cases) {
        open(each.before);
        call->caller().send(each.keys);
        EXPECT_EQ(stored(), each.after);
        call.reset();
    }
}

// Another program ends a memo on its last word, with neither a line break nor a blank after it.
TEST_F(MemoEditor, TheCursorGoesPastTheLastCharacterOfTheText) {
    open("the first one\r\ntwo");
    type(key::down + key::end, {"the first one", "two", end_mark}, {3, 4});
    type(key::home + "\x04\x04\x04\x04\x04", {"the first one", "two"}, {3, 4});
    // From a longer line, Down keeps the column as far as the line goes.
    type(key::up + key::end + key::down, {"the first one", "two"}, {3, 4});
    call.reset();

    // After a final line break the cursor can stand on the empty line below it.
    open("one\r\ntwo\r\n");
    type(key::down + key::down, {"one", "two", "", end_mark}, {4, 1});
}

TEST_F(MemoEditor, KeysAtTheEndOfTheTextGoInAfterItsLastCharacter) {
    struct Case {
        std::string before, keys, after;
    };
    const std::string long_line = "a first line that is longer";
    const std::string wrapped = std::string(70, 'x') + " abcdefgh";  // its last word wraps
    const std::string full_row(78, 'x');  // and the character after it ends the row
    const std::vector<Case> cases = {
        {"one\r\ntwo", key::down + key::end + "XY", "one\r\ntwoXY"},
        {"two", key::end + "XY", "twoXY"},
        {"two", key::right + key::right + key::right + key::right + "XY", "twoXY"},
        {"a", "\x04\x04X", "aX"},
        {long_line + "\r\nab", key::end + key::down + "X", long_line + "\r\nabX"},
        {wrapped, key::down + key::end + "XY", wrapped + "XY"},
        {full_row, key::end + "XY", full_row + "XY"},
        // Backspace, Del and Enter there.
        {"two", key::end + "\b", "tw"},
        {"two", key::end + key::del + "X", "twoX"},
        {"two", key::end + "\rX", "two\r\nX"},
        {"one\r\ntwo\r\n", key::down + key::down + "X", "one\r\ntwo\r\nX"},
        {"one\r\ntwo\r\n", key::down + key::end + "X", "one\r\ntwoX\r\n"},
        // A blank at the end of the text is where the cursor stands last, as in a memo typed here.
        {"two ", key::end + "XY", "twoXY "},
        {"", key::end + "XY", "XY "},
    };
    for (const std::string& mode : {std::string(), key::insert}) {
        for (const Case& each : cases) {
            open(each.before);
            call->caller().send(mode + each.keys);
            call->press(key::escape);
            EXPECT_EQ(board.records()[0][1], each.after)
                << testing::PrintToString(each.before) << (mode.empty() ? "" : " inserting");
            call.reset();
        }
    }
}

TEST_F(MemoEditor, TheWindowMovesThroughALongText) {
    open(numbered_lines(1, 3000));  // and the empty line after its last line break
    type(key::ctrl_end, {"line 1"}, {22, 1});
    type(key::down, {"line 2"}, {22, 1});
    type(key::ctrl_home + key::page_down, {"line 22"}, {2, 1});
    type(key::up + key::end, {"line 21"}, {2, 8});
    type(key::ctrl_page_down, {"line 2985"}, {2, 8});
    EXPECT_EQ(call->row(19), end_mark);
    type(key::page_up, {"line 2965"}, {2, 8});
    type(key::ctrl_page_up + key::down + key::down + key::page_down + key::home, {"line 21"},
         {4, 1});
    type(key::page_up, {"line 1"}, {2, 1});

    // The same by control keys.
    type("\x0C", {"line 2985"}, {2, 1});
    type("\x12", {"line 2965"}, {2, 1});
    type("\x03", {"line 2985"}, {2, 1});
}

TEST_F(MemoEditor, TheWindowIsAtMost22Rows) {
    open(numbered_lines(1, 30), "L50\r");
    call->caller().expect("line 22");
    type(key::ctrl_end, {"line 1"}, {23, 1});
    EXPECT_EQ(call->row(24), "");
}

TEST_F(MemoEditor, OnlyWhatChangesIsSent) {
    open(numbered_lines(1, 30));
    call->caller().expect("line 21");
    type(key::down + key::down, {"line 1"}, {4, 1});
    const std::size_t before = call->caller().received().size();
    type(key::left + "\bL" + key::right, {"line 1", "line 2", "Line 3"}, {4, 3});
    EXPECT_EQ(call->caller().received().substr(before),
              "\x1B[1A\x1B[1BLine 3" + std::string(73, ' ') + "\r\n\x1B[4;2H\x1B[1C");
}

TEST_F(MemoEditor, AFullMemoRefusesInsertionsOnly) {
    const std::string text(64600, 'x');
    open(text);
    type(key::insert + "A\r" + key::del + key::del + "B", {"B" + std::string(78, 'x')}, {2, 2});
    EXPECT_EQ(std::ranges::count(call->caller().received(), '\a'), 2);
    EXPECT_EQ(stored(), "B" + text.substr(2));
}

// As a writer leaves it that stopped in the middle of the memo, and with a next free block that
// lies far past the end of the file.
TEST_F(MemoEditor, AMemoWithoutEndMarksEndsWithTheFileAndTheEditIsWrittenAtItsEnd) {
    board.serve({{"OWNER"}, {"NOTE", 'M'}}, {{"ANN", "unfinished"}});
    const std::string memos = board.read("ORDERS.DBT");
    board.write("ORDERS.DBT", memos.substr(0, memos.find('\x1A')).replace(0, 4, "\0\0\x80\0", 4));
    call.emplace(board);
    call->caller().send("2\r").expect("Esc ends");
    type(key::insert + "an ", {"an unfinished", end_mark}, {2, 4});
    EXPECT_EQ(stored(), "an unfinished");
    EXPECT_EQ(board.read("ORDERS.DBT").size(), 3u * 512);
}

TEST_F(MemoEditor, AHangUpSavesTheText) {
    open("old text");
    type("new", {"new text"}, {2, 4});
    call->caller().hang_up();
    EXPECT_EQ(call->finish(), 0);
    EXPECT_EQ(board.records()[0][1], "new text");
}

}  // namespace
}  // namespace test
