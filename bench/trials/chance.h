// Random records, and kills at random moments.
#pragma once

#include "bench/run.h"

namespace bench {

// From 1.
int random_up_to(int last);

// Kills programs in the middle of some work. How long that takes depends on the machine and its
// load, so the killer learns it: after a kill that came too late it strikes sooner.
class Killer {
public:
    Killer(int wanted_hits, Seconds first_guess) : wanted_hits_(wanted_hits), span_(first_guess) {}

    // Whether to go on. It gives up when it hardly ever hits.
    bool wants_more() const;

    // Call it as the work begins. Afterwards all that the program wrote has been received.
    void strike(test::Program& program);
    void note_outcome(bool work_was_done);

    int strikes() const { return strikes_; }
    int hits() const { return hits_; }

private:
    int wanted_hits_;
    Seconds span_;  // within which it strikes
    int strikes_ = 0;
    int hits_ = 0;
};

}  // namespace bench
