/*
 * Starts programs and measures their time and memory. A broken expectation becomes an exception
 * through require, which ends the job. cost_of measures one run from start to end, a Contender
 * gathers the costs of many, and race decides the order in which contenders run.
 */
#include "bench/run.h"

#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace bench {

void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

Seconds time_of(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

// The clock counts from the program's start, so the cost of a stretch of time is the difference
// between two readings.
Seconds processor_time(const test::Program& program) {
    clockid_t clock{};
    timespec time{};
    require(clock_getcpuclockid(program.pid(), &clock) == 0 && clock_gettime(clock, &time) == 0,
            "cannot read a program's processor time");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// VmHWM is the peak of resident memory, in units of 1024 bytes. A program that has ended no longer
// has this line, so the result stays 0.
std::int64_t peak_memory(const test::Program& program) {
    std::ifstream status("/proc/" + std::to_string(program.pid()) + "/status");
    std::int64_t kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes * kilobyte;
}

// The memory is watched while the program runs. What the kernel reports afterwards would include
// ours, since the program began as a copy of us.
Cost cost_of(const test::Launch& launch, std::string_view keys, std::string_view proof) {
    Cost cost;
    cost.time = time_of([&] {
        test::Program program(launch);
        const auto ended = [&] {
            // Each poll replaces the last reading, and a 0 from a program that has just ended must
            // not wipe it out. A maximum would not do, since an early reading could still be of
            // our own copy.
            if (const std::int64_t peak = peak_memory(program); peak > 0) cost.memory = peak;
            return !program.running();
        };
        program.sysop().send(keys).wait_until(ended, "the program's end").expect(proof);
        require(program.finish() == 0, launch.command.back() + " failed: " + program.errors());
    });
    return cost;
}

Cost cost_of_shell_command(const std::string& command, const std::filesystem::path& directory,
                           std::string_view proof) {
    return cost_of({{"sh", "-c", command}, directory}, "", proof);
}

// Takes a copy, since it sorts. With an even count it gives the upper of the two middle times,
// index 2 of 4, and with no times at() throws.
Seconds median(std::vector<Seconds> times) {
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

void Contender::run() {
    const Cost cost = work_();
    times_.push_back(cost.time);
    memory_ = std::max(memory_, cost.memory);
}

void race(int runs, const std::vector<Contender*>& contenders) {
    malloc_trim(0);  // the more memory we hold, the longer it takes us to start a program
    // Two contenders and three runs go A B A B A B.
    while (runs-- > 0) {
        for (Contender* contender : contenders) contender->run();
    }
}

}  // namespace bench
