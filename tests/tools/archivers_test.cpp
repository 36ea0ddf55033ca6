/*
 * Packs files on a test board with archivers that bear DOS names, and judges the result with the
 * host's own programs. Each parameterised test runs once per Kind: pack() starts the tool under
 * test, then unpack() or contents() extracts the archive into a fresh directory and hands back
 * what came out. The tests cover replaced members, odd names and dates, litter in temporary
 * directories, and archives that must survive a failure. The last test runs the host's jlha and
 * lha alone, without our tools.
 */
#include <algorithm>
#include <cstdlib>
#include <map>

#include "fixture.h"

namespace {

using namespace test;
using namespace testing;

using Members = std::map<std::string, std::string>;

// How one archiver is called and how its work is judged. The archive's path is appended to
// `unpack` and to `check`, so both must be complete up to that last word.
struct Kind {
    std::string tool, add, extension, host_program, package;
    std::vector<std::string> unpack;
    std::vector<std::string> check;
};

// GoogleTest calls this to show a parameter, which it would otherwise print as raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.tool;
}

class Archiver : public ToolTest, public WithParamInterface<Kind> {
protected:
    // Leaves the tool's error output in `said`, by way of run(), for the assertions to print.
    int pack(const std::string& archive, const std::string& files) {
        return run({GetParam().tool, GetParam().add, archive, files});
    }

    Members unpack(const std::string& archive) const {
        // The host program extracts into its working directory. A new one for each call keeps
        // members of an earlier unpacking out of the result.
        const Scratch into;
        std::vector<std::string> command = GetParam().unpack;
        command.push_back(board.path(archive));
        output_of(command, into.path());
        Members members;
        for (const std::string& name : into.list()) members[name] = into.read(name);
        return members;
    }

    // For archives whose member names the tool may have altered. The contents come in the order of
    // those names.
    std::vector<std::string> contents(const std::string& archive) const {
        std::vector<std::string> found;
        for (const auto& [name, content] : unpack(archive)) found.push_back(content);
        return found;
    }

    const std::string job_name = "57" + GetParam().extension;
    // Must stay below job_name, as members are initialised in the order of their declaration.
    const std::string job_archive = "attach/" + job_name;
};

INSTANTIATE_TEST_SUITE_P(
    Tools, Archiver,
    Values(Kind{"PKZIP.EXE", "-a", ".ZIP", "zip", "zip", {"unzip"}, {"unzip", "-t"}},
           Kind{"ARJ.EXE", "a", ".ARJ", "arj", "arj", {"arj", "x", "-y"}, {"arj", "t"}},
           Kind{"LHA.EXE", "a", ".LZH", "jlha", "jlha-utils", {"jlha", "x"}, {"lha", "t"}},
           Kind{"PKARC.EXE", "-a", ".ARC", "arc", "arc", {"arc", "x"}, {"arc", "t"}}),
    [](const auto& kind) { return kind.param.host_program; });

TEST_P(Archiver, AddsAndReplacesMembersWithoutDirectoriesOrLitter) {
    board.write("node1/PLAN.DWG", noise(70'000));
    board.write("node1/57", "first\r\n");
    ASSERT_EQ(pack("ATTACH\\57", "NODE1\\PLAN.DWG"), 0) << said;
    // The trailing dot says that the name has no extension, so this is the file 57. The next call
    // names it without the dot and must replace that member, not add a second.
    ASSERT_EQ(pack("ATTACH\\57", "NODE1\\57."), 0) << said;
    board.write("node1/57", "other\r\n");
    ASSERT_EQ(pack("ATTACH\\57", "NODE1\\57"), 0) << said;

    // noise() is seeded with the size, so a second call yields the same bytes.
    EXPECT_EQ(unpack(job_archive), (Members{{"57", "other\r\n"}, {"PLAN.DWG", noise(70'000)}}));
    EXPECT_THAT(board.list("attach"), ElementsAre(job_name));
    EXPECT_THAT(board.list("node1"), ElementsAre("57", "PLAN.DWG"));
    // The archive is made in a staging directory, yet must end up with the permissions of an
    // ordinary file of the board.
    EXPECT_EQ(std::filesystem::status(board.path(job_archive)).permissions(),
              std::filesystem::status(board.path("node1/57")).permissions());
}

// Each file holds its own name, so contents() shows that it arrived whatever its member is called.
// ARCHIVE is also the stem of the staged archive's name, and the two long names share their first
// ten characters, so they would fall together if simply cut there.
TEST_P(Archiver, TakesAllFilesOfAPatternWhateverTheirNamesAndDates) {
    const std::vector<std::string> names = {"-m",
                                            "@LIST",
                                            "!LIST",
                                            "[A]",
                                            "A*",
                                            "$(X) & '.{}",
                                            "lower.txt",
                                            "\x90T\x90.X",
                                            "A\\..\\B",
                                            "NEW\nLINE",
                                            "ARCHIVE",
                                            "A+B^",
                                            "LONG_FILE_ONE.TXT",
                                            "LONG_FILE_TWO.TXT"};
    for (const std::string& name : names) board.write("node1/" + name, name);
    // Both dates lie outside the span that mend_date() keeps, 2 January 1980 to now, so the staged
    // copies get the present time.
    output_of({"touch", "-d", "2200-01-01", board.path("node1/-m")});
    output_of({"touch", "-d", "1970-01-02", board.path("node1/@LIST")});
    board.write("node1/sub/INNER", "not asked for");

    ASSERT_EQ(pack("ATTACH\\57.SUP", "NODE1\\*.*"), 0) << said;
    EXPECT_THAT(contents("attach/57.SUP"), UnorderedElementsAreArray(names));
    // The one extra entry is the directory `sub`.
    EXPECT_EQ(board.list("node1").size(), names.size() + 1);

    // A file bears this very name, so it is not taken as a pattern, and ARCHIVE and A+B^ stay out.
    ASSERT_EQ(pack("ATTACH\\57", "NODE1\\A*"), 0) << said;
    EXPECT_THAT(contents(job_archive), ElementsAre("A*"));
}

// What is packed is a caller's, and stays beside the archive while the archive is made, whether
// that succeeds or not.
TEST_P(Archiver, NeedsNoTemporaryDirectoryOfTheHost) {
    elsewhere.write("FILE", "");
    std::filesystem::create_directory(elsewhere.path("EMPTY"));
    board.write("node1/NOTE.TXT", "note");
    board.write("node1/PLAN.DWG", noise(70'000));
    ASSERT_EQ(pack("ATTACH\\57", "NODE1\\NOTE.TXT"), 0) << said;

    // TMPDIR names in turn a missing path, a plain file and an empty directory. The first round
    // adds PLAN.DWG and the later ones replace it, so each time an archive that holds NOTE.TXT is
    // rewritten.
    for (const std::string place : {"MISSING", "FILE", "EMPTY"}) {
        environment = {"TMPDIR=" + elsewhere.path(place)};
        ASSERT_EQ(pack("ATTACH\\57", "NODE1\\PLAN.DWG"), 0) << place << ": " << said;
        std::vector<std::string> check = GetParam().check;
        check.push_back(board.path(job_archive));
        output_of(check, board.path());
        EXPECT_EQ(unpack(job_archive),
                  (Members{{"NOTE.TXT", "note"}, {"PLAN.DWG", noise(70'000)}}));
    }
    // TMPDIR still points at EMPTY from the last round, so the lists below cover this refusal too.
    board.write("attach/58" + GetParam().extension, "Dear sysop, this is no archive at all.\r\n");
    EXPECT_NE(pack("ATTACH\\58", "NODE1\\NOTE.TXT"), 0);
    EXPECT_THAT(elsewhere.list(), ElementsAre("EMPTY", "FILE"));
    EXPECT_THAT(elsewhere.list("EMPTY"), IsEmpty());
}

// The names in /tmp of the directories that hold these paths, for those that lie there.
std::vector<std::string> held_in_tmp(const std::vector<std::string>& paths) {
    const std::string host_tmp = "/tmp/";
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        if (!path.starts_with(host_tmp)) continue;
        // For "/tmp/abc/x" the next slash is at 8 and the prefix is 5 long, which leaves the 3
        // characters "abc". Without a further slash the count is huge and substr() stops at the
        // end.
        const std::string name =
            path.substr(host_tmp.size(), path.find('/', host_tmp.size()) - host_tmp.size());
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
}

// The Java runtime under jlha keeps data of its own in /tmp, whatever TMPDIR says. Here the tool
// runs with a directory of the test's own in the place of /tmp, which then shows what was left.
// What the test itself needs there, the board and the build among it, stays in view.
TEST_P(Archiver, LeavesNothingInTheHostsTmp) {
    // Some hosts forbid user namespaces, so this tries one first and skips the test where it
    // fails.
    if (std::system("unshare --user --map-root-user --mount true 2>/dev/null") != 0) {
        GTEST_SKIP() << "This host lets no test have a /tmp of its own.";
    }
    const Scratch tmp;
    const std::string board_path = board.path();
    const std::vector<std::string> kept =
        held_in_tmp({board_path, elsewhere.path().string(), BUILD_DIR});
    // The kept directories are bound into the substitute before it covers /tmp, since they could
    // not be reached afterwards. --rbind takes those inner mounts along, which --bind would not.
    // The cd comes last so that the board's path is looked up through the new /tmp.
    const std::string hide_tmp =
        "set -e\n"
        "root=$1; tmp=$2; shift 2\n"
        "while [ \"$1\" != -- ]; do\n"
        "    mkdir -p \"$tmp/$1\"; mount --bind \"/tmp/$1\" \"$tmp/$1\"; shift\n"
        "done\n"
        "shift\n"
        "mount --rbind \"$tmp\" /tmp\n"
        "cd \"$root\"\n"
        "exec \"$@\"\n";
    const auto pack_in_hiding = [&](const std::string& archive) {
        Launch hidden = launch({GetParam().tool, GetParam().add, archive, "NODE1\\NOTE.TXT"});
        // The second sh is the script's $0, so board_path is $1 and the substitute $2. The kept
        // names run up to the "--", and the tool's own command follows it.
        std::vector<std::string> hiding = {"unshare",  "--user",  "--map-root-user", "--mount",
                                           "sh",       "-c",      hide_tmp,          "sh",
                                           board_path, tmp.path()};
        hiding.insert(hiding.end(), kept.begin(), kept.end());
        hiding.push_back("--");
        hidden.command.insert(hidden.command.begin(), hiding.begin(), hiding.end());
        Program tool(hidden);
        const int exit_code = tool.finish();
        // The tool passes the host program's errors on to its own output, so both streams are
        // searched for Java's notice.
        said = tool.sysop().received() + tool.errors();
        return exit_code;
    };

    board.write("node1/NOTE.TXT", "note");
    board.write("attach/58" + GetParam().extension, "Dear sysop, this is no archive at all.\r\n");
    environment = {"TMPDIR=" + elsewhere.path().string()};
    ASSERT_EQ(pack_in_hiding("ATTACH\\57"), 0) << said;
    EXPECT_EQ(unpack(job_archive), (Members{{"NOTE.TXT", "note"}}));
    EXPECT_THAT(said, Not(HasSubstr("JAVA")));
    EXPECT_NE(pack_in_hiding("ATTACH\\58"), 0);
    EXPECT_THAT(said, Not(HasSubstr("JAVA")));

    std::vector<std::string> left = tmp.list();
    // The mounts existed only inside the namespace. Seen from here, their mount points are
    // directories that the script made, so they are expected but must be empty.
    for (const std::string& name : kept) {
        std::erase(left, name);
        EXPECT_THAT(tmp.list(name), IsEmpty()) << name;
    }
    EXPECT_THAT(left, IsEmpty());
    EXPECT_THAT(elsewhere.list(), IsEmpty());
}

TEST_P(Archiver, LeavesTheArchiveAsItWasWhenTheHostProgramFailsOrLies) {
    board.write("node1/OLD", "old");
    board.write("node1/NEW", "new");
    ASSERT_EQ(pack("ATTACH\\57", "NODE1\\OLD"), 0) << said;
    const std::string before = board.read(job_archive);

    // The first script claims success and does nothing, so NEW never comes back out of the
    // archive. The second spoils the staged archive, which lies one level above its working
    // directory, and then fails.
    for (const char* script : {"exit 0", "for f in ../ARCHIVE*; do echo x >$f; done; exit 3"}) {
        impersonate(GetParam().host_program, script);
        EXPECT_NE(pack("ATTACH\\57", "NODE1\\NEW"), 0) << script;
        EXPECT_NE(pack("ATTACH\\58", "NODE1\\NEW"), 0) << script;
    }
    // No host program is to be found in node1, so the message must name the package that has it.
    environment = {"PATH=" + board.path("node1")};
    EXPECT_NE(pack("ATTACH\\57", "NODE1\\NEW"), 0);
    EXPECT_THAT(said, HasSubstr("package " + GetParam().package));

    EXPECT_EQ(board.read(job_archive), before);
    EXPECT_THAT(board.list("attach"), ElementsAre(job_name));
}

TEST_P(Archiver, FailsWithoutAFileADirectoryOrASoundArchive) {
    board.write("node1/A", "a");
    // With nothing to pack, the tool gives up before it touches the archive.
    EXPECT_NE(pack("ATTACH\\57", "NODE1\\MISSING"), 0);
    EXPECT_NE(pack("NOWHERE\\57", "NODE1\\A"), 0);
    EXPECT_THAT(board.list("attach"), IsEmpty());

    const std::string letter = "Dear sysop, this is no archive at all.\r\n";
    // The extension is right but the signature is not, so the tool must refuse the file and leave
    // it alone.
    board.write(job_archive, letter);
    EXPECT_NE(pack("ATTACH\\57", "NODE1\\A"), 0);
    EXPECT_EQ(board.read(job_archive), letter);
}

// The tests judge archives with the host's own lha, which runs on Java, and its runtime keeps data
// in /tmp unless it is told not to. Here it runs as the tests run it, with a /tmp of its own.
TEST(HostArchivers, RunByTheTestsLeaveNothingInTheHostsTmp) {
    if (std::system("unshare --user --map-root-user --mount true 2>/dev/null") != 0) {
        GTEST_SKIP() << "This host lets no test have a /tmp of its own.";
    }
    const Scratch place;  // which stays in reach as the working directory
    place.write("NOTE.TXT", "note");
    // The other commands write to /dev/null, so the output is the list of what is left in the new
    // /tmp. NOTE.TXT is removed before the extraction, so that finding it again proves that lha
    // unpacked it.
    const std::string judge_in_hiding =
        "set -e\n"
        "mount -t tmpfs tmpfs /tmp\n"
        "jlha a A.LZH NOTE.TXT >/dev/null\n"
        "lha t A.LZH >/dev/null\n"
        "rm NOTE.TXT\n"
        "lha e A.LZH >/dev/null\n"
        "test -f NOTE.TXT\n"
        "ls -A /tmp\n";
    EXPECT_EQ(
        output_of({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", judge_in_hiding},
                  place.path()),
        "");
}

}  // namespace
