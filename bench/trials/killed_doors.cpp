// One door after another is killed while it adds an order to the same table.
#include "bench/jobs.h"
#include "bench/trials/chance.h"
#include "bench/trials/orders.h"

namespace bench {
namespace {

constexpr int node = 1;

// Most of an add is dialogue, so half of the kills are kept for its dangerous end.
enum class Aim { whole_add, storing };

constexpr std::chrono::microseconds guessed_add_time{2000};
constexpr std::chrono::microseconds guessed_storing_time{200};

class KilledDoors {
public:
    void kill(int wanted_hits, Aim aim) {
        Killer killer(wanted_hits, aim == Aim::storing ? guessed_storing_time : guessed_add_time);
        while (killer.wants_more()) {
            kill_one(killer, aim);
            board_.require_sound(accepted_);
        }
        hits_ += killer.hits();
    }

    void report_to(Report& report) const {
        require(hits_ > 0, "every kill came too late");
        report.add_passed_trial(with_commas(callers_) + " doors killed",
                                with_commas(std::ssize(accepted_)) + " accepted");
        report.add_detail("killed before the add was finished", hits_);
        report.add_detail("of those, after it had begun to write", hits_while_writing_);
    }

private:
    // A caller's first order shows that the table works after the kill before.
    void kill_one(Killer& killer, Aim aim) {
        OrderCall call(board_, node);
        call.add_order(item_of(++callers_, 1));
        const auto memo_bytes_before = memo_bytes();

        const std::string item = item_of(callers_, 2);
        call.type_order(item);
        if (aim == Aim::storing) call.caller().expect("\n/S");
        call.type_last_key();
        killer.strike(call);

        const std::vector<std::string> accepted = call.accepted();
        const bool done = accepted.back() == item;
        killer.note_outcome(done);
        if (!done && memo_bytes() > memo_bytes_before) ++hits_while_writing_;
        accepted_.insert(accepted_.end(), accepted.begin(), accepted.end());
    }

    std::uintmax_t memo_bytes() const {
        return std::filesystem::file_size(board_.path("ORDERS.DBT"));
    }

    OrderBoard board_{node};
    std::vector<std::string> accepted_;
    int callers_ = 0;
    int hits_ = 0;
    int hits_while_writing_ = 0;
};

}  // namespace

void try_killed_doors(const Size& size, Report& report) {
    KilledDoors doors;
    doors.kill(size.kills / 2, Aim::whole_add);
    doors.kill(size.kills / 2, Aim::storing);
    doors.report_to(report);
}

}  // namespace bench
