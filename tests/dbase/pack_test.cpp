/*
 * Packs tables and memo files and checks that live data survives, that space is given back, and
 * that damage or a replaced file stops the pack with the files untouched. dpack() drops deleted
 * records, and tpack() moves the memos still in use together and rewrites their numbers in the
 * table. Several tests patch block numbers straight into NOTES.DBF, relying on memos being given
 * out from block 1 in the order of the rows. Results are read back both through the kit and with
 * read_table().
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "kit.h"
#include "platform/dos/path.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using KitPack = Kit;

// The note is the last 10 bytes of a record, and records count from 1. For the first that gives 97
// + 31 - 10 = 118, behind the header, the deletion mark and the 20 bytes of the name.
constexpr std::size_t note_offset(int record) {
    return notes_header_length + record * notes_record_length - 10;
}

TEST_F(KitPack, ALargeTableKeepsExactlyItsLiveRecordsAndTheirMemos) {
    Rows rows, kept;
    std::vector<int> deleted;
    std::size_t kept_blocks = 0;
    for (int record = 1; record <= 60000; ++record) {  // both files take several pieces
        const std::string name = std::to_string(record);
        const int blocks = record % 23 < 4 ? record % 23 : 0;
        // The text and its end marks fill exactly the planned number of blocks. Record 25 gives 25
        // % 23 = 2, so 924 dots and "25", which with two marks make 928 bytes.
        rows.push_back({name, blocks ? std::string(blocks * 512 - 100, '.') + name : ""});
        // The first 20 records stay. After them each seventh goes, and the whole run from 3000 to
        // 3099, which leaves both scattered gaps and a long one.
        if (record > 20 && (record % 7 == 0 || record / 100 == 30)) {
            deleted.push_back(record);
        } else {
            kept.push_back(rows.back());
            kept_blocks += blocks;
        }
    }
    write_notes(rows, deleted);
    open_notes();
    EXPECT_EQ(dlock(table), status_ok);
    EXPECT_EQ(dpack(table), status_ok);
    EXPECT_EQ(dunlock(table), status_ok);
    EXPECT_EQ(tpack(table, memos), status_ok);
    // One block for the header, and no more than the live records need.
    EXPECT_EQ(fs::file_size(scratch.path("NOTES.DBT")), (1 + kept_blocks) * 512);

    open_notes();  // others are let in again
    add_note("last", "after the pack");
    kept.push_back({"last", "after the pack"});
    // A plain comparison, since EXPECT_EQ would print tens of thousands of rows on a failure.
    EXPECT_TRUE(read_table(scratch.path("NOTES.DBF")) == kept);
    EXPECT_EQ(size(), std::ssize(kept));
    // No working file may be left behind.
    EXPECT_THAT(scratch.list(), testing::ElementsAre("NOTES.DBF", "NOTES.DBT"));
}

TEST_F(KitPack, SharedMemosStaySharedAndLostOnesNeverBecomeAnothers) {
    write_notes({{"Al", "unused"}, {"Bo", "b"}, {"Cy"}, {"Di"}, {"Ed", "e"}, {"Flo", "cut"}}, {5});
    // Memos lie in blocks 1 to 4 for Al, Bo, Ed and Flo. Al is pointed at Ed's, written to the
    // left, Cy at Bo's, with leading zeros, and Di at block 5, past the end. The cut leaves two
    // bytes of Flo's memo.
    patch("NOTES.DBF", note_offset(1), "3         ");
    patch("NOTES.DBF", note_offset(3), "0000000002");
    patch("NOTES.DBF", note_offset(4), "         5");
    resize("NOTES.DBT", 4 * 512 + 2);
    open_notes();
    memo_pack_report report;
    EXPECT_EQ(tpack(table, memos, report), status_ok);
    EXPECT_EQ(report.blanked_fields, 1);
    // The header and the blocks of Bo, Ed and Flo remain; nobody uses Al's old block 1 any more.
    // Ed's record is deleted but still in the table, so its memo counts as used.
    EXPECT_EQ(fs::file_size(scratch.path("NOTES.DBT")), 4u * 512);
    // These take blocks 4 to 7. Had Di kept the number 5, the second of them would now show up as
    // Di's note.
    for (int count = 0; count < 4; ++count) {
        block_number block = 0;
        trput(memos, block, "somebody else's", no_soft_lines);
    }
    EXPECT_EQ(
        read_notes(),
        (Rows{{"Al", "e"}, {"Bo", "b"}, {"Cy", "b"}, {"Di", ""}, {"Ed", "e"}, {"Flo", "cu"}}));
}

// Cy's memo has to move down, and others to come behind it.
TEST_F(KitPack, AMemoThatRunsToTheEndOfTheFileIsKeptWhole) {
    // The size counts the header, Bob's block and Cy's memo with its two end marks: 10 + 2 bytes
    // need one block, while 511, 512 and 700 bytes need two.
    const std::pair<std::string, std::size_t> cases[] = {{"unfinished", 3},
                                                         {std::string(512, 'x'), 4},
                                                         {std::string(511, 'y'), 4},
                                                         {std::string(700, 'z'), 4}};
    for (const auto& [text, blocks] : cases) {
        write_notes({{"Ann", "unused"}, {"Bob", "b"}, {"Cy", "c"}});
        patch("NOTES.DBF", note_offset(1), std::string(10, ' '));
        scratch.write("NOTES.DBT", scratch.read("NOTES.DBT").substr(0, 3 * 512) + text);
        open_notes();
        memo_pack_report report;
        EXPECT_EQ(tpack(table, memos, report), status_ok);
        EXPECT_EQ(report.blanked_fields, 0);
        EXPECT_EQ(fs::file_size(scratch.path("NOTES.DBT")), blocks * 512);

        add_note("Di", "d");
        const Rows packed = {{"Ann", ""}, {"Bob", "b"}, {"Cy", text}, {"Di", "d"}};
        EXPECT_EQ(read_notes(), packed);
        EXPECT_EQ(read_table(scratch.path("NOTES.DBF")), packed);
        dexit();
    }
}

TEST_F(KitPack, AMemoThatBreaksOffStopsThePackWhichNamesItsRecord) {
    // Without end marks Ann's memo runs on into Bob's. A memo may run to the end of the file only
    // if no other follows it, so the pack stops at record 1.
    const auto every_end_mark_a_blank = [&] {
        write_notes({});
        open_notes();
        for (const std::string name : {"Ann", "Bob", "Cy"}) add_note(name, name + "'s memo");
        dexit();
        std::string written = scratch.read("NOTES.DBT");
        std::ranges::replace(written, '\x1A', ' ');
        scratch.write("NOTES.DBT", written);
    };
    // Cy's 600 bytes lie in blocks 2 and 3, and zeroing block 3 takes the rest of the text and the
    // end marks. Bob has no memo but counts as a record, so the report names 3.
    const auto a_hole_in_the_middle = [&] {
        write_notes({{"Ann", "a"}, {"Bob"}, {"Cy", std::string(600, 'c')}, {"Di", "d"}});
        patch("NOTES.DBT", 3 * 512, std::string(512, '\0'));
    };
    const std::pair<std::function<void()>, record_number> cases[] = {{every_end_mark_a_blank, 1},
                                                                     {a_hole_in_the_middle, 3}};
    for (const auto& [damage, record] : cases) {
        damage();
        const std::string table_before = scratch.read("NOTES.DBF");
        const std::string memos_before = scratch.read("NOTES.DBT");
        open_notes();
        memo_pack_report report;
        EXPECT_EQ(cleared(tpack(table, memos, report)), error_damaged_memo);
        EXPECT_EQ(report.damaged_record, record);
        dexit();
        EXPECT_EQ(scratch.read("NOTES.DBF"), table_before);
        EXPECT_EQ(scratch.read("NOTES.DBT"), memos_before);
    }
}

TEST_F(KitPack, ItKeepsOwnerPermissionsAndLinksFromAnyDirectory) {
    write_table(scratch.path("data/REAL.DBF"), notes_fields, {{"Ann", "a"}, {"Bob", "b"}}, {1});
    // Only root may give a file to another user; anyone else can just keep it.
    const uid_t owner = geteuid() == 0 ? 1234 : geteuid();
    for (const std::string extension : {".DBF", ".DBT"}) {
        fs::create_symlink("data/REAL" + extension, scratch.path("NOTES" + extension));
        // Permissions and chown follow the link, so they change the file in data.
        fs::permissions(scratch.path("NOTES" + extension), fs::perms(0660));
        ASSERT_EQ(chown(scratch.path("NOTES" + extension).c_str(), owner, getegid()), 0);
    }
    open_notes();
    // From here the names given to open_notes() lead nowhere, and the pack has to find its files
    // by where they were when opened.
    dos::change_directory("data");
    dpack(table);
    EXPECT_EQ(tpack(table, memos), status_ok);

    EXPECT_EQ(read_table(scratch.path("data/REAL.DBF"), Records::deleted), Rows{});
    EXPECT_EQ(read_table(scratch.path("data/REAL.DBF")), (Rows{{"Bob", "b"}}));
    for (const std::string name : {"NOTES.DBF", "NOTES.DBT"}) {
        // stat looks through the link at the packed file, while is_symlink looks at the link
        // itself, which must not have been replaced by a file.
        struct stat status;
        ASSERT_EQ(stat(scratch.path(name).c_str(), &status), 0);
        EXPECT_TRUE(fs::is_symlink(scratch.path(name)));
        EXPECT_EQ(status.st_mode & ACCESSPERMS, 0660u);
        EXPECT_EQ(status.st_uid, owner);
    }
}

TEST_F(KitPack, ItNeverReplacesAnotherFileThatHasTakenTheName) {
    write_notes({{"Ann"}});
    open_notes();
    // The open handle still belongs to the file now called OLD.DBF. A pack that went by the name
    // alone would overwrite the restored one.
    fs::rename(scratch.path("NOTES.DBF"), scratch.path("OLD.DBF"));
    scratch.write("NOTES.DBF", "restored");
    EXPECT_EQ(cleared(dpack(table)), error_file_missing);
    EXPECT_EQ(scratch.read("NOTES.DBF"), "restored");
}

}  // namespace
}  // namespace test
