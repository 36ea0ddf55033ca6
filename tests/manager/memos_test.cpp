// Typing, previewing and paging memos.

#include "tests/manager/driver/zornal.h"

namespace test {
namespace {

using Memos = ManagerTest;

std::string numbered_lines(int first, int last, std::string_view line_end) {
    std::string lines;
    for (int line = first; line <= last; ++line) {
        lines += "line " + std::to_string(line) + std::string(line < last ? line_end : "");
    }
    return lines;
}

TEST_F(Memos, WordsWrapOnTheScreenButNotInTheText) {
    const std::string full_line = times(14, "word ") + "last";
    const std::string wrapped = full_line + "\noverflow\n" + times(79, "x") + "\n" + times(21, "x");
    given({{"NOTES", 'M'}}, {{}});

    Zornal& zornal = view_record().type("1\r").sees("( Press ESC to Save Memo )");
    zornal.type(full_line + " overflowX" + key::backspace + key::left + "\r" + key::backspace);
    zornal.type(times(100, "x")).sees(wrapped);
    zornal.type(key::escape).sees("FULL MEMO )--------]\n" + wrapped + "\n*END*");
    EXPECT_EQ(zornal.colour_of("word"), "bright cyan");
    EXPECT_EQ(zornal.colour_of("overflow"), "white");
    EXPECT_EQ(zornal.quit(), 0);

    std::string text = stored().at(0).at(0);
    int soft_returns = 0;
    for (std::size_t at; (at = text.find("\x8D\n")) != std::string::npos; ++soft_returns) {
        text.erase(at, 2);
    }
    EXPECT_EQ(text, full_line + " overflow\r\n" + times(100, "x"));
    EXPECT_GT(soft_returns, 0);
}

// A control byte would act on the terminal of whoever reads the memo later. ¢ is 9Bh.
TEST_F(Memos, TheEditorTakesNoControlBytes) {
    given({{"NOTES", 'M'}}, {{}});
    Zornal& zornal = view_record().type("1\r");
    zornal.type("a\x0E\x0F\x07\x0C\t\x1D¢b" + key::backspace + "c" + key::escape);
    EXPECT_EQ(zornal.sees("FULL MEMO").quit(), 0);
    EXPECT_EQ(stored().at(0).at(0), "a\x9B" + std::string("c"));
}

TEST_F(Memos, TheEditorTakesNoMoreThanItsLimit) {
    given({{"NOTES", 'M'}}, {{}});
    Zornal& zornal = view_record().type("1\r" + times(32'766, "\r") + "abc" + key::escape);
    EXPECT_EQ(zornal.sees("FULL MEMO").quit(), 0);
    EXPECT_TRUE(stored() == Rows{{times(32'766, "\r\n") + "ab"}});
}

TEST_F(Memos, TheViewerPagesThroughTheCurrentRecordsMemo) {
    given({{"NAME"}, {"NOTES", 'M'}}, {{"Ada"}, {"Alan", "somebody else's"}});
    Zornal& zornal = view_record().type("2\r" + numbered_lines(1, 30, "\r") + key::escape);
    const auto sees_lines = [&](int first, int last) {
        zornal.sees("END )-------]\n" + numbered_lines(first, last, "\n") +
                    (last == 30 ? "\n*END*" : "\n\n"));
    };

    zornal.sees("FULL MEMO").type("bm2\r");  // from the browse view, whose last row is Alan
    sees_lines(1, 22);
    const std::tuple<std::string, int, int> moves[] = {
        {key::up + key::down, 2, 23},
        {key::home + key::page_down, 22, 30},
        {key::page_down + key::down + "x" + key::up, 21, 30},
        {key::page_up, 1, 22},
        {key::end, 9, 30}};
    for (const auto& [keys, first, last] : moves) {
        zornal.type(keys);
        sees_lines(first, last);
    }
    zornal.type(key::escape).sees("[B]rowse MODE");

    // Fields without a memo show nothing, and leave the kit fit for work.
    EXPECT_EQ(zornal.type("m1\rm3\rm\rd").sees("[1] * Ada").quit(), 0);
}

TEST_F(Memos, TheViewerHasNoLineLimit) {
    given({{"NOTES", 'M'}}, {{numbered_lines(1, 40'000, "\r\n")}});
    browse().type("m1\r" + key::end).sees("line 39999\nline 40000\n*END*");
}

// As a writer leaves it that stopped there: the memo ends with the file.
TEST_F(Memos, AMemoWithoutEndMarksIsShownAndViewedToTheEndOfTheFile) {
    given({{"NOTES", 'M'}}, {{"to the very end"}});
    const std::string memos = directory.read("T.DBT");
    directory.write("T.DBT", memos.substr(0, memos.find('\x1A')));
    Zornal& zornal = view_record().sees("FULL MEMO )--------]\nto the very end\n*END*");
    zornal.type("m1\r").sees("END )-------]\nto the very end\n*END*").type(key::escape);
    EXPECT_EQ(zornal.sees("RECORD VIEW").quit(), 0);
}

// A next free block past the end would have the file grow to 4 GB.
TEST_F(Memos, AMemoIsWrittenAtTheEndOfTheFileWhateverItsHeaderSays) {
    given({{"NOTES", 'M'}}, {{"first"}});
    directory.write("T.DBT", directory.read("T.DBT").replace(0, 4, "\0\0\x80\0", 4));
    Zornal& zornal = view_record().type("1\r").sees("( Press ESC to Save Memo )");
    EXPECT_EQ(zornal.type("second" + key::escape).sees("FULL MEMO )--------]\nsecond").quit(), 0);
    EXPECT_EQ(directory.read("T.DBT").size(), 3u * 512);
    EXPECT_TRUE(stored() == Rows{{"second"}});
}

TEST_F(Memos, AnUnreadableMemoIsReportedAndKept) {
    given({{"NOTES", 'M'}, {"NAME"}}, {{"one", "Ada"}, {"two", "Alan"}});
    directory.write("T.DBT", directory.read("T.DBT").substr(0, 1024));
    const std::string before = files();

    Zornal& zornal = view_record().type("n").sees("NOTES : Record #2\nERROR - ");
    zornal.sees("*** AN ERROR HAS OCCURED ***\n\nERROR REPORT :\nKIVVEX Error -");
    zornal.sees("\nDatabase Reports : ERROR - ").sees("NAME : Alan");
    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(files(), before);
}

// Another program may leave a number in a memo field that no block has. It is shown as it is
// stored, no reading of it comes round to another memo, and the record stays as it was.
TEST_F(Memos, AMemoNumberBeyondEveryBlockIsShownAsStoredAndNamesNoMemo) {
    given({{"NOTES", 'M'}, {"NAME"}}, {{"first memo", "Ada"}, {"", "Alan"}});
    constexpr std::size_t alans_memo_field = 97 + 21 + 1;
    directory.write("T.DBF", directory.read("T.DBF").replace(alans_memo_field, 10, "4294967297"));
    const std::string before = files();

    Zornal& zornal = view_record().sees("first memo").type("n");
    zornal.sees("NOTES : Record #4294967297\nERROR - ").sees("NAME : Alan");
    EXPECT_THAT(zornal.screen().text(), testing::Not(testing::HasSubstr("first memo")));
    EXPECT_EQ(zornal.quit(), 0);
    EXPECT_EQ(files(), before);
}

}  // namespace
}  // namespace test
