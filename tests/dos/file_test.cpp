/*
 * Checks DOS-style file access on a Unix file system: opening by mode, sharing claims between
 * processes, byte-range locks and replacement by renaming. Each test works in its own scratch
 * directory, where the file is created as "table" and opened as "TABLE", so names must match
 * whatever their case. Other nodes are forked processes that share files with the test but not its
 * memory, and report only through their exit status. A test must therefore collect them with
 * failed_nodes() before it checks what they left on disk.
 */
#include "platform/dos/file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <functional>

#include "platform/dos/system.h"
#include "tests/support/scratch.h"

namespace {

using namespace dos;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr OpenMode shared = {Access::read_write};
constexpr OpenMode alone = {Access::read_write, Creation::never, Sharing::deny_all};

class Files : public testing::Test {
protected:
    Files() {
        fs::current_path(disk.path());
        disk.write("table", "old");
    }

    // Another node; it fails by giving false.
    void start_node(const std::function<bool()>& work) {
        ++nodes;
        // _exit keeps the child from going on with the parent's test and from running the
        // fixture's destructors. A failed fork is still counted in nodes, and shows up later as a
        // failed wait.
        if (fork() == 0) _exit(work() ? 0 : 1);
    }

    int failed_nodes() {
        int failures = 0;
        // Blocks until each node has ended; one killed by a signal also counts as failed. The
        // count is back at 0 afterwards, so more nodes can be started.
        for (int status = 0; nodes > 0; --nodes) failures += wait(&status) < 0 || status != 0;
        return failures;
    }

    test::Scratch disk;
    int nodes = 0;
};

TEST_F(Files, OpenAsTheirModeSays) {
    EXPECT_FALSE(File("NEW"));
    EXPECT_EQ(error_number(), 2);
    EXPECT_EQ(error_text(2), "No such file or directory");
    EXPECT_FALSE(File("TABLE", {Access::write, Creation::new_only}));
    EXPECT_TRUE(error_is_file_exists());
    EXPECT_FALSE(File("TABLE", {Access::read, Creation::never, Sharing::deny_all}).write("x"));

    EXPECT_TRUE(File("TABLE", {.access = Access::append, .text = true}).write("a\nb"));
    EXPECT_EQ(disk.read("table"), "olda\r\nb");
    EXPECT_TRUE(File("TABLE", {Access::write, Creation::always}).write("\n"));
    EXPECT_EQ(disk.read("table"), "\n");

    disk.write("big", std::string(200'000, 'x'));
    File big("BIG");
    EXPECT_EQ(big.read_up_to(70'000)->size(), 70'000);
    // The second read goes on where the first stopped, and a limit beyond the end gives just the
    // rest: 200,000 - 70,000 = 130,000.
    EXPECT_EQ(big.read_up_to(SIZE_MAX)->size(), 130'000);
}

TEST_F(Files, DirectoriesPipesAndDevicesAreNone) {
    // Nobody has the other end open, so an ordinary blocking open of this pipe would hang the
    // test.
    mkfifo("pipe", 0600);
    for (const char* name : {".", "", "PIPE", "/dev/zero"}) {
        EXPECT_FALSE(File(name)) << name;
        EXPECT_FALSE(File(name, {Access::write, Creation::always})) << name;
    }
}

TEST_F(Files, DenyAllKeepsAnotherProcessOutAndItsContentSafe) {
    File held("TABLE", alone);
    ASSERT_TRUE(held);
    start_node([] { return !File("TABLE") && error_is_sharing_violation(); });
    // Creation::always empties an existing file, so the open must be refused before that happens;
    // the content is checked below.
    start_node([] { return !File("TABLE", {Access::write, Creation::always}); });
    EXPECT_EQ(failed_nodes(), 0);
    EXPECT_EQ(disk.read("table"), "old");

    ASSERT_TRUE(held.change_sharing(Sharing::deny_none));
    File reader("TABLE");
    EXPECT_TRUE(reader);
    EXPECT_FALSE(held.change_sharing(Sharing::deny_all));
    reader.close();
    EXPECT_FALSE(File("TABLE", alone)) << "the refused change must leave the old claim";
    EXPECT_TRUE(held.change_sharing(Sharing::deny_all));
}

TEST_F(Files, LocksBelongToTheFileAndAreWaitedForAsleep) {
    File first("TABLE", shared), second("TABLE", shared);
    ASSERT_TRUE(first.lock({0, 10}, Lock::shared, 0ms));
    EXPECT_TRUE(second.lock({5, 10}, Lock::shared, 0ms));
    // Ranges are offset and length. The first file holds bytes 0 to 9, so bytes 10 to 14 are free
    // for an exclusive lock although the second already shares them.
    EXPECT_TRUE(second.lock({10, 5}, Lock::exclusive, 0ms));
    // Closing another handle on the same file must not release the first one's lock, as it would
    // with traditional POSIX record locks, which belong to the process.
    File("TABLE").close();

    const std::clock_t before = std::clock();
    EXPECT_FALSE(second.lock({9, 1}, Lock::exclusive, 500ms));
    EXPECT_TRUE(error_is_sharing_violation());
    // clock() counts processor time, not elapsed time, so a wait that polled busily for the 500 ms
    // would exceed this tenth of a second.
    EXPECT_LT(std::clock() - before, CLOCKS_PER_SEC / 10);

    first.unlock({0, 10});
    EXPECT_TRUE(second.lock({9, 1}, Lock::exclusive, 0ms));
}

TEST_F(Files, AHundredNodesAllGetTheirTurn) {
    constexpr int node_count = 100, turns = 200;
    const auto append_under_lock = [] {
        File table("TABLE", shared);
        for (int turn = 0; turn < turns; ++turn) {
            if (!table.lock({0, 1}, Lock::exclusive, 10s)) return false;
            // The length is read under the lock. Otherwise two nodes could write at the same
            // offset, and the file would end up shorter than 100 * 200 = 20,000 bytes.
            if (!table.write_at(*table.length(), "x")) return false;
            table.unlock({0, 1});
        }
        return true;
    };
    disk.write("table", "");
    for (int node = 0; node < node_count; ++node) start_node(append_under_lock);
    EXPECT_EQ(failed_nodes(), 0);
    EXPECT_EQ(disk.read("table").size(), node_count * turns);
}

TEST_F(Files, ReadersWhoseTurnsOverlapDoNotKeepAWriterOut) {
    const auto keep_reading = [] {
        File table("TABLE");
        std::string content(3, ' ');
        while (content != "new" && table.lock({0, 1}, Lock::shared, 10s)) {
            table.read_at(0, content);
            usleep(50'000);
            table.unlock({0, 1});
        }
        return content == "new";
    };
    // Starts 5 ms apart and turns of 50 ms make the shared locks overlap, so a writer that merely
    // waited for a moment without readers might never get in.
    for (int reader = 0; reader < 10; ++reader) {
        start_node(keep_reading);
        usleep(5'000);
    }
    File table("TABLE", shared);
    EXPECT_TRUE(table.lock({0, 1}, Lock::exclusive, 10s));
    table.write_at(0, "new");
    table.close();
    EXPECT_EQ(failed_nodes(), 0);
}

TEST_F(Files, AnOpenThatRacesWithAReplacementEndsUpOnTheNewFile) {
    File packing("TABLE", alone);
    start_node([&] {
        // The fork gave this node its own copy of the open file; closing it leaves the parent's
        // claim as the one to wait for.
        packing.close();
        File table("TABLE", {.patience = 30s});
        return table.read_up_to(10) == "new";
    });
    usleep(200'000);  // by now the other node has the old file open, and waits for its claim
    disk.write("packed", "new");
    ASSERT_TRUE(rename_file("PACKED", "TABLE"));
    packing.close();
    EXPECT_EQ(failed_nodes(), 0);
}

TEST_F(Files, AReplacedFileKeepsItsPermissionsAndItsLinks) {
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    fs::permissions("table", mode);
    fs::create_symlink("table", "link");
    disk.write("packed", "new");

    ASSERT_TRUE(rename_file("PACKED", "LINK"));
    EXPECT_TRUE(fs::is_symlink("link"));
    EXPECT_EQ(disk.read("table"), "new");
    EXPECT_EQ(fs::status("table").permissions(), mode);
}

}  // namespace
