// The table of figures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/run.h"

namespace bench {

// A measurement, and how the table shows it.
struct Figure {
    double value;
    std::string text;
};

Figure duration(Seconds time);
Figure memory(std::int64_t bytes);
Figure share_of_core(double share);

std::string with_commas(std::int64_t count);

class Report {
public:
    explicit Report(bool with_verdicts) : with_verdicts_(with_verdicts) {}

    void add_passed_trial(const std::string& work, const std::string& outcome);
    void add_detail(const std::string& what, std::int64_t count);
    void add_failure(const std::string& job);

    // A figure that may be so many times its yardstick.
    void add_ratio(const std::string& work, const Figure& figure, const std::string& yardstick_name,
                   const Figure& yardstick, double limit);
    void add_amount(const std::string& work, const Figure& figure, const Figure& limit);

    // As Markdown.
    std::string table() const;

private:
    using Row = std::array<std::string, 6>;

    std::string verdict(bool holds) const;

    bool with_verdicts_;
    std::vector<Row> rows_ = {{"work", "figure", "yardstick", "ratio", "at most", "verdict"}};
};

}  // namespace bench
