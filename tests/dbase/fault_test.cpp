/*
 * Makes disk calls fail, or the process die, at one point after another in an append or a pack,
 * and checks what is left in the table and its memo file. The work runs in a process of its own,
 * so that it can be killed while the test lives on to judge the files. Each judgement ends by
 * using the table again, since damage may only show at the next write. The last test watches when
 * written data reaches the disk.
 */
#include "faults.h"
#include "kit.h"

namespace test {
namespace {

using testing::AnyOf;

// The child returns one of these as its result and the parent casts what it gets back, so the
// numbers matter: a killed child returns nothing itself and is told apart by -1.
enum Outcome { killed = -1, reported_done, reported_failure, never_struck };

class KitFault : public Kit, public testing::WithParamInterface<Fault> {
protected:
    // Strikes each call of the work in turn, on new files, and has what is left judged.
    void strike_each_call(const std::function<void()>& prepare,
                          const std::function<kit_status()>& work,
                          const std::function<void(Outcome)>& judge) {
        // The number of calls is not known beforehand. The loop goes on until a run finishes
        // without being struck, which means that every call has had its turn; that run is judged
        // too, as the undisturbed case. A failed check ends the loop, as it might otherwise repeat
        // at every call.
        for (int call = 0; !HasFailure(); ++call) {
            SCOPED_TRACE("at call " + std::to_string(call));
            prepare();
            const auto outcome = Outcome(wait_for_process(start_process([&] {
                // The files are opened before the fault is planned, so call 0 is the first one of
                // the work itself.
                open_notes();
                plan_fault(GetParam(), call);
                const kit_status status = work();
                if (failed(status)) return reported_failure;
                return fault_struck() ? reported_done : never_struck;
            })));
            EXPECT_NE(outcome, reported_done) << "a failure went unreported";
            open_notes();
            judge(outcome);
            dexit();
            if (outcome != never_struck) continue;
            // At least calls 0 and 1 must have been struck, or the test would pass without having
            // tried much.
            EXPECT_GT(call, 1);
            return;
        }
    }

    // The next node finds the table usable, and its memo is nobody else's, also for a reader that
    // goes by the end mark.
    void expect_life_to_go_on() {
        Rows rows = read_notes();
        rows.push_back({"next", std::string(2000, 'n')});
        EXPECT_EQ(add_note(rows.back()[0], rows.back()[1]), status_ok);
        EXPECT_EQ(read_notes(), rows);
        EXPECT_EQ(read_table(scratch.path("NOTES.DBF")), rows);
    }
};

// A killed append may have left a whole record past the count, which only a reader that goes by
// the end mark sees, and which the next append writes over.
TEST_P(KitFault, AnAppendWithAMemoHappensWholeOrNotAtAll) {
    const Rows before = {{"Ann", "a"}};
    const Rows after = {{"Ann", "a"}, {"Bob", std::string(1500, 'b')}};
    const Rows left_over = {{"Ann", "a"}, {"Cy", std::string(700, 'c')}};
    constexpr std::size_t record_count_offset = 4;
    for (const bool after_a_kill : {false, true}) {
        SCOPED_TRACE(after_a_kill ? "after a killed append" : "on a sound table");
        const Rows seen_before = after_a_kill ? left_over : before;
        const auto prepare = [&] {
            write_notes(seen_before);
            // Cy's record and memo stay in the files while the count goes back to 1, as after a
            // kill just before the count was written. The length is given because the string would
            // otherwise end at its first zero byte.
            if (after_a_kill) patch("NOTES.DBF", record_count_offset, std::string("\1\0\0\0", 4));
        };
        strike_each_call(
            prepare, [&] { return add_note("Bob", after[1][1]); },
            [&](Outcome outcome) {
                // By the count, Bob is there only if nothing struck. So the count has to be the
                // last thing an append changes.
                EXPECT_EQ(read_notes(), outcome == never_struck ? after : before);
                // Where a kill or a full disk keeps the kit from taking the record back, such a
                // reader may see it, but whole, with its own memo.
                const Rows read_to_end_mark = read_table(scratch.path("NOTES.DBF"));
                const bool taken_back = outcome != killed && GetParam() != Fault::full_disk;
                if (taken_back && !after_a_kill) {
                    EXPECT_EQ(read_to_end_mark, read_notes());
                } else {
                    EXPECT_THAT(read_to_end_mark, AnyOf(seen_before, before, after));
                }
                expect_life_to_go_on();
            });
    }
}

TEST_P(KitFault, APackLeavesEveryRecordWithItsOwnMemo) {
    const Row ann = {"Ann", "stays"}, bob = {"Bob", std::string(600, 'b')},
              cy = {"Cy", std::string(1100, 'c')}, di = {"Di", "goes"}, ed = {"Ed", "e"};
    const auto prepare = [&] {
        // Records 2 and 4, Bob and Di, are marked as deleted. With 512-byte blocks the memos start
        // at block 1: Ann 1, Bob 2-3, Cy 4-6, Di 7, Ed 8, Flo 9. Cutting the file to nine blocks,
        // 0 to 8, takes away just Flo's.
        write_notes({ann, bob, cy, di, ed, {"Flo", "lost"}}, {2, 4});
        resize("NOTES.DBT", 9 * 512);
    };
    const auto pack = [&] {
        // The status of `dpack` is not looked at here, so a failure in it has to show in that of
        // `tpack`, or it counts as unreported.
        dpack(table);
        return tpack(table, memos);
    };
    const Rows unpacked = {ann, bob, cy, di, ed, {"Flo", "?"}};
    // The table is packed but the memo file is still the old one, so the records left must still
    // point into it. Flo's lost memo reads as "?" until `tpack` makes it an empty one.
    const Rows half_packed = {ann, cy, ed, {"Flo", "?"}};
    const Rows packed = {ann, cy, ed, {"Flo", ""}};
    strike_each_call(prepare, pack, [&](Outcome outcome) {
        EXPECT_THAT(read_notes(), AnyOf(unpacked, half_packed, packed));
        if (outcome != killed) {
            EXPECT_EQ(scratch.list().size(), 2u) << "a draft is left";
        }
        // A second pack must finish the job from any of the three states, and change nothing if it
        // was done. Six blocks are left: the header, one for Ann, three for Cy and one for Ed.
        EXPECT_EQ(pack(), status_ok);
        EXPECT_EQ(read_notes(), packed);
        EXPECT_EQ(scratch.read("NOTES.DBT").size(), 6u * 512);
        EXPECT_EQ(scratch.list().size(), 2u);
        expect_life_to_go_on();
    });
}

std::string fault_name(const testing::TestParamInfo<Fault>& info) {
    // Indexed by the value of the fault, so the order must follow the enumeration. The test
    // library takes only letters, digits and underscores in such names.
    constexpr const char* names[] = {"OneFailure", "FullDisk", "Kill", "KillHalfway",
                                     "ReadFailure"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Kit, KitFault,
                         testing::Values(Fault::one_failure, Fault::full_disk, Fault::kill,
                                         Fault::kill_halfway, Fault::read_failure),
                         fault_name);

using KitDisk = Kit;

TEST_F(KitDisk, WhatWasWrittenReachesItAtAFlushOrCloseAndBeforeAnyRename) {
    write_notes({{"Ann", "a"}}, {1});
    const std::function<void()> finishes[] = {
        [&] { dflush(table); }, [&] { dclose(table); }, dexit,
        [&] { dflush(table), dpack(table), tpack(table, memos); }};
    for (const auto& finish : finishes) {
        open_notes();
        add_note("Bob", "b");
        // The two files are the table and its memo file; an append alone leaves both waiting.
        EXPECT_EQ(disk_watch().unsynced_files, 2);
        finish();
        EXPECT_EQ(disk_watch().unsynced_files, 0);
        dexit();
    }
    EXPECT_EQ(disk_watch().early_renames, 0);

    open_notes();
    add_note("Cy", "c");
    // The fault is set after the append, so it strikes the first call that closing makes. A close
    // must report this, as it is the last chance to learn that the record was not written.
    plan_fault(Fault::one_failure, 0);
    EXPECT_EQ(cleared(dclose(table)), error_cannot_write);
}

}  // namespace
}  // namespace test
