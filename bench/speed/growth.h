// Whether work costs as much for each record of a large table as for each of a small one.
#pragma once

#include <string>

#include "bench/report.h"
#include "bench/size.h"

namespace bench {

inline constexpr int growth_factor = 10;

// Flat, as far as two measurements ever agree.
inline constexpr double flat = 1.25;

inline int small_table_records(const Size& size) {
    return size.records / growth_factor;
}

inline void report_growth(const Size& size, const Contender& large, const Contender& small,
                          Report& report) {
    const std::string yardstick = "of " + with_commas(small_table_records(size));
    report.add_ratio("- time per record", duration(large.time() / size.records), yardstick,
                     duration(small.time() / small_table_records(size)), flat);
    report.add_ratio("- resident memory", memory(large.memory()), yardstick, memory(small.memory()),
                     flat);
}

}  // namespace bench
