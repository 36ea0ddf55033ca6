/*
 * Checks what the kit promises when several processes, or several handles of one process, share
 * NOTES.DBF and its memo file NOTES.DBT. Some tests run eight nodes at once and then look at the
 * files they leave; others set one handle or process against another step by step, so that the
 * outcome doesn't hang on timing. Two things are on trial: that locks and the claims of open files
 * refuse or delay whatever would clash, and that records read ahead are dropped as soon as they
 * may be old. Both are checked by changing the file behind the kit's back or by trying its lock
 * from outside.
 */
#include <unistd.h>

#include <thread>

#include "faults.h"
#include "kit.h"
#include "platform/dos/file.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr int node_count = 8;

class KitSharing : public Kit {
protected:
    // Each node opens the notes for itself. Its work gives whether all was well.
    void run_nodes(const std::function<bool(int node)>& work) {
        // All nodes are started before the first is waited for, so that their work overlaps.
        std::vector<pid_t> nodes;
        for (int node = 0; node < node_count; ++node) {
            nodes.push_back(start_process([&] {
                open_notes();
                // A failed expectation in a node is recorded in that process alone, so the exit
                // code has to carry it back. The table is closed only if the work went well.
                return work(node) && dclose(table) == status_ok && !HasFailure() ? 0 : 1;
            }));
        }
        for (const pid_t node : nodes) EXPECT_EQ(wait_for_process(node), 0);
    }

    // Starts a scan, and leaves it with the following records read ahead.
    void scan_to(record_number last) const {
        for (record_number record = 1; record <= last; ++record) drget(table, record);
    }

    // As another node would, unknown to this process's kit.
    static void rename_record(record_number record, std::string_view name) {
        dos::File file("NOTES.DBF", {.access = dos::Access::write});
        // The last 1 steps over the deletion mark that begins a record. Record 41 thus starts 40
        // whole records after the header, and its name one byte later.
        file.write_at(notes_header_length + (record - 1) * notes_record_length + 1, name);
    }

    // Another node, which keeps what `open` opens until `let_go`.
    class Holder {
    public:
        // Two pipes keep the processes in step. The child sends one byte through `opened_` once it
        // has tried to open the file; `released_` never carries a byte, and its closing is the
        // signal to end.
        explicit Holder(const std::function<kit_status()>& open) {
            EXPECT_EQ(pipe(opened_), 0);
            EXPECT_EQ(pipe(released_), 0);
            process_ = start_process([&] {
                // The child must drop its own copy of the write end. While that stayed open, the
                // read below could not see the end of the pipe, and the child would wait for ever.
                close(released_[1]);
                const char status = open() == status_ok;
                write(opened_[1], &status, 1);
                char ignored;
                read(released_[0], &ignored, 1);
                return 0;
            });
            // With this copy closed, a child that dies before it reports makes the read below
            // return 0 instead of hanging the test.
            close(opened_[1]);
            close(released_[0]);
            char status = 0;
            // This wait makes sure that the file is already open elsewhere when the constructor
            // returns.
            EXPECT_EQ(read(opened_[0], &status, 1), 1);
            EXPECT_TRUE(status) << "the other node could not open it";
        }

        // Closing the write end lets the child's read return. Waiting for its exit then ensures
        // that its files are closed before the test goes on.
        void let_go() {
            close(released_[1]);
            wait_for_process(process_);
            close(opened_[0]);
        }

    private:
        int opened_[2] = {};
        int released_[2] = {};
        pid_t process_ = 0;
    };

    // Tries for the lock through a separate open file and without waiting, so a refusal means that
    // somebody holds it. The tests call this while their own process has the lock, so two opens in
    // one process must clash too.
    static bool table_is_locked() {
        dos::File file("NOTES.DBF", {.access = dos::Access::write});
        return !file.lock({0, 1}, dos::Lock::exclusive, 0ms);
    }
};

TEST_F(KitSharing, NodesThatAppendAtOnceLoseAndMixNothing) {
    constexpr int appends = 150;
    // Node 2 at count 3 gives the name "2/3" and a memo of 21 times 'c' followed by "2/3". A memo
    // that got parts of another node's text, or the wrong length, therefore shows up.
    const auto row = [](int node, int count) {
        const std::string name = std::to_string(node) + '/' + std::to_string(count);
        return Row{name, std::string(count * 7, 'a' + node) + name};
    };
    write_notes({});
    run_nodes([&](int node) {
        for (int count = 0; count < appends; ++count) {
            add_note(row(node, count)[0], row(node, count)[1]);
        }
        return true;
    });

    Rows expected, found = read_table(scratch.path("NOTES.DBF"));
    for (int each = 0; each < node_count * appends; ++each) {
        // The number 301 stands for node 2, count 1, since 301 / 150 is 2 with 1 left over.
        expected.push_back(row(each / appends, each % appends));
    }
    // The order in which the nodes got their turns is chance, so both sides are sorted.
    std::ranges::sort(expected);
    std::ranges::sort(found);
    EXPECT_TRUE(found == expected);
}

TEST_F(KitSharing, ALockMakesReadChangeWriteOneStep) {
    constexpr int rounds = 100;
    write_notes(Rows(8, {"0"}));
    run_nodes([&](int) {
        for (int round = 0; round < rounds; ++round) {
            record_number record = 5;
            // Reading records 1 to 4 may bring record 5 into memory ahead of time. The lock has to
            // discard that copy, or the sum below would start from a stale number.
            scan_to(record - 1);
            dlock(table);
            dfput(table, name_field, std::to_string(std::stoi(name_of(record)) + 1));
            drput(table, record, put_mode::rewrite);
            dunlock(table);
        }
        return true;
    });
    open_notes();
    // Two nodes that both read 41 and both wrote 42 would lose a count. Only if none is lost do 8
    // nodes with 100 rounds reach 800.
    EXPECT_EQ(name_of(5), std::to_string(node_count * rounds));
}

TEST_F(KitSharing, AppendsUnderOneLockFollowThoseOfOthersAndAPack) {
    write_notes({{"Ann"}}, {1});
    open_notes();
    const table_handle first = table;
    dlock(table);
    add_note("Bob", "b");
    // The pack drops the deleted first record and moves Bob from 2 to 1, so the next append must
    // become record 2, not 3. The lock has to outlast the pack.
    dpack(table);
    add_note("Cy", "c");
    EXPECT_TRUE(table_is_locked());
    dunlock(table);

    open_notes();
    add_note("Di", "d");
    // The first handle last saw two records. Taking the lock must make it count again, or Ed would
    // overwrite Di.
    dlock(table = first);
    add_note("Ed", "e");
    add_note("Flo", "f");
    EXPECT_EQ(read_notes(),
              (Rows{{"Bob", "b"}, {"Cy", "c"}, {"Di", "d"}, {"Ed", "e"}, {"Flo", "f"}}));
}

// A read never overlaps a write, and so never sees half a record.
TEST_F(KitSharing, AReadWaitsForAWriterButNotForEver) {
    write_notes({{"Ann"}});
    open_notes();
    const table_handle writer = table;
    open_notes();
    dlock(writer);
    // The writer's lock is not released, so the read has to give up with an error.
    EXPECT_EQ(cleared(drget(table, 1)), error_locked);
}

TEST_F(KitSharing, AStandingErrorLeavesNoLockBehind) {
    write_notes({{"Ann"}});
    open_notes();
    // The order matters: `dunlock` leaves the table open for the second round, which ends with
    // `dclose`.
    for (const auto release : {dunlock, dclose}) {
        dlock(table);
        drget(table, 1);
        // There is no record 2, so this leaves an error standing. The release must still report
        // that error, yet give up the lock all the same.
        drget(table, 2);
        EXPECT_TRUE(table_is_locked());
        EXPECT_EQ(cleared(release(table)), error_no_such_record);
        EXPECT_FALSE(table_is_locked());
    }
}

TEST_F(KitSharing, AScanReadsAheadButNeverShowsOldRecords) {
    write_notes(Rows(20000, {"old"}));
    open_notes();
    const table_handle other = table;
    open_notes();
    const int reads_before = disk_watch().reads;
    scan_to(20000);
    // Under 2000 reads for 20000 records means that a read brings in more than ten records on
    // average.
    EXPECT_LT(disk_watch().reads - reads_before, 2000);

    // After each of these a record read ahead no longer counts as fresh: time has passed, the size
    // was asked for, a record was written through this handle or another, or a lock was taken.
    const std::function<void()> interruptions[] = {
        [] { std::this_thread::sleep_for(30ms); },
        [&] { size(); },
        [&] { drecall(table, 1); },
        [&] { drecall(other, 1); },
        [&] { dlock(table), dunlock(table); },
    };
    for (const auto& interrupt : interruptions) {
        // The old name must be back before the scan, so that the scan can read it ahead. The
        // change after the scan then goes straight to the file.
        rename_record(41, "old");
        scan_to(40);
        rename_record(41, "new");
        interrupt();
        EXPECT_EQ(name_of(41), "new") << &interrupt - interruptions;
    }
    // After record 40 only 41 continues the scan. Going back, reading 40 again or skipping to 42
    // must fetch from the file.
    for (const record_number out_of_order : {39, 40, 42}) {
        scan_to(40);
        rename_record(out_of_order, "new");
        EXPECT_EQ(name_of(out_of_order), "new");
    }
}

TEST_F(KitSharing, AFileThatIsOpenElsewhereIsNeitherPackedNorCreatedAnew) {
    write_notes({{"Ann", "a"}, {"Bob", "b"}}, {1});
    const std::string before = scratch.read("NOTES.DBF") + scratch.read("NOTES.DBT");
    const std::vector<field_info> fields = {{"A", 'C', 1}};
    table_handle reader;
    dopen(reader, "NOTES.DBF", node_mode | open_read_only);
    EXPECT_EQ(cleared(dcreate("NOTES.DBF", fields, Dialect::dbase3)), error_in_use);
    open_notes();
    EXPECT_EQ(cleared(dpack(table)), error_in_use);
    EXPECT_EQ(cleared(tpack(table, memos)), error_in_use);
    // The memo file is still open through `memos`, which is enough to refuse creating it anew.
    EXPECT_EQ(cleared(tcreate("NOTES.DBT")), error_in_use);

    dclose(reader);
    memo_handle memo_reader;
    topen(memo_reader, "NOTES.DBT", memo_mode);
    // The table is free by now, but the second handle on the memo file alone still blocks packing
    // the memos.
    EXPECT_EQ(cleared(tpack(table, memos)), error_in_use);
    EXPECT_EQ(scratch.read("NOTES.DBF") + scratch.read("NOTES.DBT"), before);
    open_notes();  // the refused packs have not kept their claim
}

TEST_F(KitSharing, WhileAnotherProcessHasEitherFileOpenItIsNotPacked) {
    write_notes({{"Ann", "a"}, {"Bob", "b"}}, {1});
    table_handle other_table;
    memo_handle other_memos;
    Holder table_holder(
        [&] { return dopen(other_table, "NOTES.DBF", node_mode | open_read_only); });
    open_notes();
    EXPECT_EQ(cleared(dpack(table)), error_in_use);
    EXPECT_EQ(cleared(tpack(table, memos)), error_in_use);
    table_holder.let_go();

    Holder memo_holder([&] { return topen(other_memos, "NOTES.DBT", memo_mode); });
    // Packing the table asks only for the table to be free; packing the memos needs the memo file
    // too.
    EXPECT_EQ(dpack(table), status_ok);
    EXPECT_EQ(cleared(tpack(table, memos)), error_in_use);
    memo_holder.let_go();
    EXPECT_EQ(tpack(table, memos), status_ok);
    EXPECT_EQ(read_notes(), (Rows{{"Bob", "b"}}));
    // One block is the memo file's header and the other holds Bob's memo. Ann's went with her
    // record.
    EXPECT_EQ(scratch.read("NOTES.DBT").size(), 2u * 512);
}

TEST_F(KitSharing, NodesThatComeAndGoBetweenPacksLoseNothing) {
    constexpr int visits = 20;
    write_notes({});
    run_nodes([&](int node) {
        for (int visit = 0; visit < visits; ++visit) {
            block_number unused = 0;
            // No record gets this block number, so the text is waste that only a memo pack can
            // remove.
            trput(memos, unused, "for the next pack to remove", no_soft_lines);
            if (add_note(std::to_string(node), std::to_string(node)) != status_ok) return false;
            // A pack is refused while another node has the file open. That is expected, and the
            // error must be cleared or it would stop the calls that follow.
            cleared(dpack(table));
            cleared(tpack(table, memos));
            // Closing everything for a while gives the other nodes a chance to pack.
            dexit();
            // The product is taken first, then the remainder: node 3 at visit 5 waits 86 % 60 = 26
            // ms. The nodes so drift apart and meet in changing orders.
            std::this_thread::sleep_for(1ms * (node * 7 + visit * 13) % 60);
            open_notes();
        }
        return true;
    });
    open_notes();
    EXPECT_EQ(size(), node_count * visits);
    for (const Row& row : read_notes()) EXPECT_EQ(row[0], row[1]);
    // A visit stores two memos of at least a block each, so without a pack the 160 visits would
    // need 320 blocks besides the header.
    EXPECT_LT(scratch.read("NOTES.DBT").size(), 2u * node_count * visits * 512) << "no pack ran";
}

}  // namespace
}  // namespace test
