// ZORNAL is killed while it packs a table with memos, and then packs what was left.
#include "bench/dialogue.h"
#include "bench/jobs.h"
#include "bench/stock.h"
#include "bench/trials/chance.h"

namespace bench {
namespace {

// Used in two ways: its time is the killer's first guess, and after each kill it shows that a new
// pack can finish what the killed one left.
Seconds pack_to_the_end(const Stock& stock) {
    const Cost cost = cost_of(manager::launch(stock), manager::pack_keys, manager::memos_packed);
    stock.require_packed();
    return cost.time;
}

bool has_said(test::Program& zornal, std::string_view text) {
    return zornal.sysop().text().find(text) != std::string::npos;
}

}  // namespace

void try_killed_packs(const Size& size, Report& report) {
    const Stock stock(size.records_in_killed_pack, Memos::some);
    Killer killer(size.kills, pack_to_the_end(stock));
    int killed_in_memo_pack = 0;

    while (killer.wants_more()) {
        // Needed in the first round too, as the pack that was timed has already removed the
        // deleted records.
        stock.restore();
        test::Program zornal(manager::launch(stock));
        // Waiting for this message keeps the program's start out of the time in which the killer
        // strikes.
        zornal.sysop().send(manager::pack_keys).expect("Please Stand By");
        killer.strike(zornal);

        const bool done = has_said(zornal, manager::memos_packed);
        killer.note_outcome(done);
        // The records are packed before the memos, so a kill between the two messages fell into
        // the work on the memo file.
        if (has_said(zornal, manager::records_packed) && !done) ++killed_in_memo_pack;

        // This must come before the next pack, which rewrites the files. Deleted records may or
        // may not be gone by now, and either is accepted.
        stock.require_intact();
        pack_to_the_end(stock);
    }

    require(killer.hits() > 0, "every kill came too late");
    report.add_passed_trial(with_commas(killer.strikes()) + " packs killed", "all intact");
    report.add_detail("killed before the pack was finished", killer.hits());
    report.add_detail("of those, while it packed the memos", killed_in_memo_pack);
}

}  // namespace bench
