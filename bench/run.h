// Running programs, and seeing what they cost.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/program.h"

namespace bench {

using Seconds = std::chrono::duration<double>;

inline constexpr std::int64_t kilobyte = 1024;
inline constexpr std::int64_t megabyte = 1024 * kilobyte;

// Ends the job unless that holds.
void require(bool holds, const std::string& complaint);

Seconds time_of(const std::function<void()>& work);

// Of a program that is running. The memory is in bytes, and 0 once it has ended.
Seconds processor_time(const test::Program& program);
std::int64_t peak_memory(const test::Program& program);

struct Cost {
    Seconds time = {};
    std::int64_t memory = 0;
};

// From its start to its end. It must succeed, and write that text on its way.
Cost cost_of(const test::Launch& launch, std::string_view keys, std::string_view proof);
Cost cost_of_shell_command(const std::string& command, const std::filesystem::path& directory,
                           std::string_view proof = "");

Seconds median(std::vector<Seconds> times);

// Something that is run again and again, with the median of its times and the most memory it took.
class Contender {
public:
    explicit Contender(std::function<Cost()> work) : work_(std::move(work)) {}

    void run();
    Seconds time() const { return median(times_); }
    std::int64_t memory() const { return memory_; }

private:
    std::function<Cost()> work_;
    std::vector<Seconds> times_;
    std::int64_t memory_ = 0;
};

// They take turns, so that a busy spell of the machine slows them all alike.
void race(int runs, const std::vector<Contender*>& contenders);

}  // namespace bench
