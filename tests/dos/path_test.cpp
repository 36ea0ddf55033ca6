/*
 * Checks how DOS names, drives and current directories map onto a real directory tree. The fixture
 * builds that tree in a scratch directory, names drives through DOS_DRIVE_ variables and moves the
 * process with `start_in`; the path functions then have to agree with what is on disk. Environment
 * and working directory belong to the whole process, so they are set before the first lookup that
 * relies on them.
 */
#include "platform/dos/path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/dos/system.h"
#include "platform/dos/text.h"
#include "tests/support/scratch.h"

namespace {

using namespace dos;
using namespace testing;
namespace fs = std::filesystem;

// Drives count from A as 0.
constexpr int drive_c = 2, drive_d = 3, drive_z = 25;

class Paths : public Test {
protected:
    void map_drive(char letter, const std::string& directory) {
        fs::create_directories(disk.path(directory));
        setenv((std::string("DOS_DRIVE_") + letter).c_str(), disk.path(directory).c_str(), 1);
    }

    void start_in(const std::string& directory) {
        fs::create_directories(disk.path(directory));
        fs::current_path(disk.path(directory));
    }

    test::Scratch disk;
};

TEST(PathParts, SplitAtTheDriveTheLastSeparatorAndTheFileNamesDot) {
    const std::vector<std::string> cases[] = {
        {"C:", "\\A.B\\", "NAME", ".DBF"}, {"", "/a.b/", "name", ""}, {"d:", "", "A.B", ".C"},
        {"", "ATTACH\\", "57", "."},       {"", "", "", ""},
    };
    for (const auto& pieces : cases) {
        const PathParts parts = split_path(pieces[0] + pieces[1] + pieces[2] + pieces[3]);
        EXPECT_THAT(pieces, ElementsAre(parts.drive, parts.directory, parts.name, parts.extension));
    }
    EXPECT_EQ(without_extensions("..\\V1.2\\PARTS.OLD.DBF"), "..\\V1.2\\PARTS");
}

TEST_F(Paths, LookupIgnoresCaseBlanksAndATrailingDot) {
    map_drive('C', "c");
    for (const char* name : {"Parts.dbf", "twin", "Twin", "57"})
        disk.write(std::string("c/Bbs/") + name, "");
    start_in("c/Bbs");

    const std::pair<std::string, std::string> cases[] = {
        {"PARTS.DBF    ", "Parts.dbf"},
        {"c:\\BBS/parts.dbf", "Parts.dbf"},
        {"C:..\\BBS\\.\\57.", "57"},
        {"Twin", "Twin"},
        {"twin", "twin"},
        {"\\bbs\\New Name.Txt. ", "New Name.Txt"},
        {to_upper(disk.path("c/Bbs/57")), "57"},
    };
    for (const auto& [name, found] : cases) EXPECT_EQ(host_path(name), disk.path("c/Bbs/" + found));

    // Q: has no directory here, and two steps up from c/Bbs would leave c, the root of the drive.
    EXPECT_FALSE(host_path("Q:A"));
    EXPECT_FALSE(host_path("..\\..\\A"));
    // The explicit length keeps the NUL and what follows it. Without it the string would end at
    // "57", a file that exists.
    EXPECT_FALSE(host_path(std::string("57\0.DBF", 7)));
}

TEST_F(Paths, EachDriveKeepsItsDirectory) {
    map_drive('C', "c");
    map_drive('D', "d");
    start_in("c/bbs");
    ASSERT_TRUE(make_directory("D:DATA"));
    // DATA is already there in another case, and TWO is missing: a call makes one level at a time.
    EXPECT_FALSE(make_directory("D:data"));
    EXPECT_FALSE(make_directory("D:TWO\\LEVELS"));

    ASSERT_TRUE(change_directory("d:\\data"));
    EXPECT_EQ(current_drive(), drive_d);
    // C: keeps c/bbs while D: is current. A path without a letter starts at the current drive's
    // root.
    EXPECT_EQ(host_path("C:X"), disk.path("c/bbs/X"));
    EXPECT_EQ(host_path("\\X"), disk.path("d/X"));

    ASSERT_TRUE(select_drive(drive_c));
    EXPECT_FALSE(select_drive(0));
    EXPECT_FALSE(change_directory("D:\\NOWHERE"));
    EXPECT_EQ(current_directory(), "C:\\bbs");
    // Neither the switch to C: nor the failed change has moved D: out of DATA.
    EXPECT_EQ(host_path("D:X"), disk.path("d/DATA/X"));
}

TEST_F(Paths, TheCurrentDirectoryRoundTripsAnywhere) {
    for (const bool c_is_elsewhere : {false, true}) {
        if (c_is_elsewhere) map_drive('C', "c");
        // "c2" begins like the mapped directory "c" without lying inside it, so a plain comparison
        // of prefixes would put it on C:. The others hold what DOS names treat specially: twins in
        // case, trailing dots and blanks, a backslash.
        for (const char* name : {"c2", "A long name.with.dots", "twin", "TWIN", "end. ", "a\\b"}) {
            start_in(name);
            EXPECT_EQ(current_drive(), c_is_elsewhere ? drive_z : drive_c);
            const std::string here = current_directory();
            ASSERT_TRUE(change_directory("/"));
            ASSERT_TRUE(change_directory(here)) << here;
            EXPECT_EQ(fs::current_path(), disk.path(name));
        }
    }
}

TEST_F(Paths, ALinkedDirectoryStaysOnItsDrive) {
    map_drive('C', "c");
    start_in("outside");
    fs::create_symlink(disk.path("outside"), disk.path("c/LINK"));
    ASSERT_TRUE(change_directory("C:\\LINK"));
    EXPECT_EQ(current_directory(), "C:\\LINK");
    // The step up follows the DOS path, from C:\LINK to C:\, and not the real parent of "outside".
    EXPECT_EQ(host_path("..\\X"), disk.path("c/X"));
}

TEST_F(Paths, FindListsMatchingFilesInOrder) {
    for (const char* name : {"b.TXT", "A.txt", "NOEXT", "A.B.DBF", ".hidden", "DIR/INNER"}) {
        disk.write(std::string("work/") + name, "");
    }
    // Matches *.* by name but is neither a file nor a directory, so no list may show it.
    mkfifo(disk.path("work/PIPE").c_str(), 0600);
    start_in(".");

    EXPECT_THAT(find("WORK\\*.*"), ElementsAre("A.B.DBF", "A.txt", "NOEXT", "b.TXT"));
    EXPECT_THAT(find("WORK\\?.TXT "), ElementsAre("A.txt", "b.TXT"));
    // "*." takes only names without a dot.
    EXPECT_THAT(find("WORK\\*.", Find::files_and_directories), ElementsAre("DIR", "NOEXT"));
    EXPECT_THAT(find("WORK\\noext."), ElementsAre("NOEXT"));
    EXPECT_THAT(find("WORK", Find::files_and_directories), ElementsAre("work"));
    for (const char* nothing : {"WORK", "WORK\\PIPE", "NONE\\*.*", "Q:*.*"}) {
        EXPECT_THAT(find(nothing), IsEmpty()) << nothing;
    }
    EXPECT_THAT(find("", Find::files_and_directories), IsEmpty());
    EXPECT_TRUE(error_is_not_found());
}

}  // namespace
