// How much work each job does.
#pragma once

#include <chrono>

namespace bench {

struct Size {
    int adding_doors;
    int orders_per_door;
    int browsing_doors;

    int kills;
    int records_in_killed_pack;

    int records;  // in the table that is searched and packed
    int runs;     // of which each time is the median
    int lines_echoed;
    std::chrono::milliseconds idle_time;

    bool timed;  // whether its times mean anything
};

inline constexpr Size full_size = {.adding_doors = 100,
                                   .orders_per_door = 20,
                                   .browsing_doors = 10,
                                   .kills = 200,
                                   .records_in_killed_pack = 12'000,
                                   .records = 1'000'000,
                                   .runs = 9,
                                   .lines_echoed = 100,
                                   .idle_time = std::chrono::seconds(20),
                                   .timed = true};

// For the tests, which run it on sanitized programs and on a busy machine.
inline constexpr Size small_size = {.adding_doors = 8,
                                    .orders_per_door = 5,
                                    .browsing_doors = 2,
                                    .kills = 6,
                                    .records_in_killed_pack = 1'000,
                                    .records = 2'000,
                                    .runs = 1,
                                    .lines_echoed = 2,
                                    .idle_time = std::chrono::milliseconds(200),
                                    .timed = false};

}  // namespace bench
