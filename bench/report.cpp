/*
 * Turns measurements into rows of text and lays these out as a Markdown table. A Figure keeps its
 * number beside its text, so ratios and limits are worked out from the unrounded number. Rows pile
 * up under the heading in the order of the calls, and the widths of the columns are found when the
 * table is asked for.
 */
#include "bench/report.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace bench {
namespace {

constexpr int digits_per_group = 3;
constexpr double thousand = 1000;

// Three digits are more than any of the figures can repeat.
std::string rounded(double value) {
    std::ostringstream text;
    text << std::setprecision(3) << value;
    return text.str();
}

}  // namespace

// Scales the count up until it is at least 1 or the units run out: 0.00042 s becomes 0.42 ms and
// then "420 us", and zero ends as "0 ns". The value stays in seconds, so figures shown in
// different units can still be compared.
Figure duration(Seconds time) {
    constexpr std::array units{" s", " ms", " us", " ns"};
    double count = time.count();
    std::size_t unit = 0;
    for (; count < 1 && unit + 1 < units.size(); ++unit) count *= thousand;
    return {time.count(), rounded(count) + units.at(unit)};
}

Figure memory(std::int64_t bytes) {
    const double megabytes = static_cast<double>(bytes) / megabyte;
    return {megabytes, rounded(megabytes) + " MB"};
}

Figure share_of_core(double share) {
    return {share, rounded(100 * share) + "% of a core"};
}

std::string with_commas(std::int64_t count) {
    std::string text = std::to_string(count);
    // Works from the right, so that a comma does not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping at 0 keeps a comma from the front of 123.
    for (auto at = std::ssize(text) - digits_per_group; at > 0; at -= digits_per_group) {
        text.insert(at, ",");
    }
    return text;
}

void Report::add_passed_trial(const std::string& work, const std::string& outcome) {
    rows_.push_back({work, outcome, "dbfread, dbview", "", "none lost", "passed"});
}

void Report::add_detail(const std::string& what, std::int64_t count) {
    rows_.push_back({"- " + what, with_commas(count)});
}

void Report::add_failure(const std::string& job) {
    rows_.push_back({job, "", "", "", "", "FAILED"});
}

// Both figures must be in the same unit. The verdict uses the unrounded ratio, so 3.001 against a
// limit of 3 is shown as "3 x" and still misses.
void Report::add_ratio(const std::string& work, const Figure& figure,
                       const std::string& yardstick_name, const Figure& yardstick, double limit) {
    const double ratio = figure.value / yardstick.value;
    rows_.push_back({work, figure.text, yardstick_name + ": " + yardstick.text,
                     rounded(ratio) + " x", rounded(limit) + " x", verdict(ratio <= limit)});
}

void Report::add_amount(const std::string& work, const Figure& figure, const Figure& limit) {
    rows_.push_back({work, figure.text, "", "", limit.text, verdict(figure.value <= limit.value)});
}

std::string Report::table() const {
    std::vector<std::string> lines(rows_.size(), "|");
    std::string rule = "|";
    for (std::size_t column = 0; column < rows_.front().size(); ++column) {
        std::size_t width = 0;
        for (const Row& row : rows_) width = std::max(width, row[column].size());
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const std::string& cell = rows_[line][column];
            lines[line] += ' ' + cell + std::string(width - cell.size(), ' ') + " |";
        }
        rule += std::string(width + 2, '-') + '|';
    }
    // The rule goes in last, because until then line n belongs to row n.
    lines.insert(lines.begin() + 1, rule);

    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

std::string Report::verdict(bool holds) const {
    // A run without verdicts leaves this cell blank even where a limit is missed. Failed jobs are
    // still marked, as their rows do not pass through here.
    if (!with_verdicts_) return "";
    return holds ? "holds" : "MISSED";
}

}  // namespace bench
