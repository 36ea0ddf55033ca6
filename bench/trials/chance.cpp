#include "bench/trials/chance.h"

#include <csignal>
#include <random>
#include <thread>

namespace bench {
namespace {

constexpr int most_strikes_per_hit = 5;

// These balance where about one kill in five is too late, so the work's very end gets its share.
constexpr double after_hit = 1.05;
constexpr double after_miss = 0.8;

// A seed would repeat nothing: what happens is up to the scheduler.
thread_local std::mt19937 generator{std::random_device()()};

// Storing a record is over before the shortest sleep is.
void pass_time(Seconds time) {
    constexpr std::chrono::microseconds shortest_sleep{100};
    const auto end = std::chrono::steady_clock::now() + time;
    std::this_thread::sleep_for(time - shortest_sleep);
    while (std::chrono::steady_clock::now() < end) continue;
}

}  // namespace

int random_up_to(int last) {
    return std::uniform_int_distribution(1, last)(generator);
}

bool Killer::wants_more() const {
    return hits_ < wanted_hits_ && strikes_ < most_strikes_per_hit * wanted_hits_;
}

void Killer::strike(test::Program& program) {
    pass_time(span_ * std::uniform_real_distribution()(generator));
    program.signal(SIGKILL);
    const int exit_code = program.finish();
    require(exit_code == 0 || exit_code == test::killed_by_signal + SIGKILL,
            "a program failed before it was killed, with exit code " + std::to_string(exit_code));
    ++strikes_;
}

void Killer::note_outcome(bool work_was_done) {
    span_ *= work_was_done ? after_miss : after_hit;
    if (!work_was_done) ++hits_;
}

}  // namespace bench
