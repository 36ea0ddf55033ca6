/*
 * Exchanges tables with a Perl script that reads and writes them without the kit, so that a
 * mistake the kit makes both in writing and in reading still shows. The tests go both ways: the
 * script reads what the kit has written or packed, and the kit reads, extends and packs what the
 * script has written. The script prints a line for each record, with its fields between bars and a
 * leading 1 if the record is deleted.
 */
#include <cstdlib>

#include "kit.h"

namespace test {
namespace {

class KitAndOthers : public Kit {
protected:
    std::string run_xbase(const std::string& job) const {
        const std::string command = "perl '" SOURCE_DIR "/tests/dbase/xbase.pl' " + job + " '" +
                                    scratch.path("notes.dbf") + "' >'" + scratch.path("out") + "'";
        // A script that fails leaves a nonzero status, which is reported here before its output is
        // compared.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return scratch.read("out");
    }
};

TEST_F(KitAndOthers, TheyReadWhatWeWrite) {
    const std::vector<field_info> fields = {{"name", 'C', 20},
                                            {"note", 'M', 10},
                                            {"price", 'N', 8, 2},
                                            {"due", 'D', 8},
                                            {"ok", 'L', 1}};
    // With its two end marks this note takes 1024 bytes, exactly two blocks, so no filling follows
    // it.
    const std::string long_note(1022, 'a');
    dcreate("notes.dbf", fields, Dialect::dbase3);
    tcreate("notes.dbt");
    open_notes();
    // These three values are put into the record buffer once. add_note() changes only the name and
    // the note, so all three records are appended with them.
    dfput(table, 2, "12.25");
    dfput(table, 3, "19931225");
    dfput(table, 4, "T");
    add_note("Ann", long_note);
    add_note("Bob", "gone");
    add_note("Zo\x89", "z");
    ASSERT_EQ(ddelete(table, 2), status_ok);

    EXPECT_EQ(read_table(scratch.path("notes.dbf")),
              (Rows{{"Ann", long_note, "12.25", "19931225", "T"},
                    {"Zo\x89", "z", "12.25", "19931225", "T"}}));
    EXPECT_EQ(run_xbase("read"), "0|Ann|" + long_note +
                                     "|12.25|19931225|1\n"
                                     "1|Bob|gone|12.25|19931225|1\n"
                                     "0|Zo\x89|z|12.25|19931225|1\n");
}

TEST_F(KitAndOthers, EndMarksInTwoBlocksDoNotLetThemReadOnIntoTheNextMemo) {
    // The first end mark is the last byte of one block and the second the first byte of the next.
    const std::string note(511, 'a');
    dcreate("notes.dbf", std::vector<field_info>{{"name", 'C', 3}, {"note", 'M', 10}},
            Dialect::dbase3);
    tcreate("notes.dbt", 2);
    open_notes();
    add_note("Ann", note);
    add_note("Bob", "b");
    ASSERT_EQ(tpack(table, memos), status_ok);
    EXPECT_EQ(read_table(scratch.path("notes.dbf")), (Rows{{"Ann", note}, {"Bob", "b"}}));
    // The script may hand back one end mark with the text, but nothing of Bob's memo. The dots
    // stand for the bars, which a regular expression would take as "or".
    EXPECT_THAT(run_xbase("read"), testing::MatchesRegex("0.Ann.a{511}\x1A?\n0.Bob.b\n"));
}

// They would read their last memo as empty once it has lost its end marks, as when they stopped
// writing there; we read it to the end of the file, and give it its marks again.
TEST_F(KitAndOthers, WeReadAddToAndPackWhatTheyWrite) {
    const std::string long_note(700, 'a');
    for (const bool with_end_marks : {true, false}) {
        std::filesystem::remove(scratch.path("notes.dbf"));
        std::filesystem::remove(scratch.path("notes.dbt"));
        run_xbase("write");
        if (!with_end_marks) {
            const std::string written = scratch.read("notes.dbt");
            // Cuts right behind the text of the last memo, which takes its end marks away.
            scratch.write("notes.dbt", written.substr(0, written.rfind("lines") + 5));
        }
        open_notes();
        EXPECT_EQ(read_notes(),
                  (Rows{{"Ann", long_note}, {"Bob", "gone"}, {"Cy", "two\r\nlines"}}));
        // This also brings Bob's record back into the buffer, since read_notes() has left Cy's
        // there. Di's record is appended from it, which is why the script later finds Bob's -2 and
        // 20000229 in it.
        EXPECT_EQ(drget(table, 2), warning_record_deleted);
        EXPECT_EQ(field(2) + '|' + field(3) + '|' + field(4), "   -2.000|20000229|F");

        add_note("Di", "ours");
        // The table is packed first; Bob's record is gone by then, and the memo pack finds no
        // field that still uses his memo.
        dpack(table);
        ASSERT_EQ(tpack(table, memos), status_ok);
        EXPECT_EQ(run_xbase("read"), "0|Ann|" + long_note +
                                         "|1.5|19931225|1\n"
                                         "0|Cy|two\r\nlines|0|20120102|0\n"
                                         "0|Di|ours|-2|20000229|0\n");
        dexit();
    }
}

}  // namespace
}  // namespace test
