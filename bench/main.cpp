// bench [--small] [job...]: runs those jobs, or all, and prints their figures as one table.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "bench/jobs.h"

namespace bench {
namespace {

struct Job {
    std::string name;
    void (*run)(const Size&, Report&);
};

// Jobs run, and add their rows, in this order, whatever the order on the command line.
const std::vector<Job> jobs = {{"crowd", try_crowd},
                               {"killed-doors", try_killed_doors},
                               {"killed-packs", try_killed_packs},
                               {"search", measure_search},
                               {"pack", measure_pack},
                               {"echo", measure_echo},
                               {"idle", measure_idle}};

bool is_job(const std::string& name) {
    return std::ranges::count(jobs, name, &Job::name) > 0;
}

int show_usage() {
    std::cerr << "usage: bench [--small]";
    for (const Job& job : jobs) std::cerr << " [" << job.name << ']';
    std::cerr << '\n';
    return EXIT_FAILURE;
}

// Turns an exception into a FAILED row, so that the jobs after it still run. Rows that the job
// added before it threw stay in the report.
bool succeeds(const Job& job, const Size& size, Report& report) {
    std::cerr << job.name << "...\n";
    try {
        job.run(size, report);
        return true;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        report.add_failure(job.name);
        return false;
    }
}

// Erasing the option tells whether it was given and also keeps it from being checked as a job's
// name. One unknown name shows the usage before any job has run.
int run(std::set<std::string> wanted) {
    const Size& size = wanted.erase("--small") > 0 ? small_size : full_size;
    if (!std::ranges::all_of(wanted, is_job)) return show_usage();

    Report report(size.timed);
    bool sound = true;
    for (const Job& job : jobs) {
        // The &= has no short circuit, so a job runs even when an earlier one has failed.
        if (wanted.empty() || wanted.contains(job.name)) sound &= succeeds(job, size, report);
    }
    std::cout << report.table();
    // A missed limit shows in the table but leaves the exit status alone, which depends on
    // exceptions.
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    return bench::run({argv + 1, argv + argc});
}
