// ZORNAL packs a table of which a tenth is deleted, without memos and with them.
#include "bench/dialogue.h"
#include "bench/jobs.h"
#include "bench/speed/growth.h"
#include "bench/stock.h"

namespace bench {
namespace {

constexpr double limit = 3;
constexpr std::int64_t manager_memory_limit = 8 * megabyte;

// A copy that only shares the file's blocks would be no yardstick.
Cost copy_and_sync(const Stock& stock) {
    stock.restore();
    const test::Scratch copies;
    const std::string directory = "'" + copies.path().string() + "'";
    return cost_of_shell_command(
        "cp --reflink=never " + stock.files() + ' ' + directory + " && sync " + directory + "/*",
        stock.path());
}

Cost pack(const Stock& stock) {
    stock.restore();
    return cost_of(manager::launch(stock), manager::pack_keys, manager::records_packed);
}

// Gives the most memory that it took.
std::int64_t measure(const std::string& work, Memos memos, const Size& size, Report& report) {
    const Stock large(size.records, memos);
    const Stock small(small_table_records(size), memos);
    Contender copy([&] { return copy_and_sync(large); });
    Contender manager([&] { return pack(large); });
    Contender manager_on_small([&] { return pack(small); });
    race(size.runs, {&copy, &manager, &manager_on_small});
    large.require_packed();

    report.add_ratio(work, duration(manager.time()), "cp and sync", duration(copy.time()), limit);
    report_growth(size, manager, manager_on_small, report);
    return manager.memory();
}

}  // namespace

void measure_pack(const Size& size, Report& report) {
    const std::int64_t plain =
        measure("pack of " + with_commas(size.records) + " records", Memos::none, size, report);
    const std::int64_t with_memos =
        measure("the same, a memo in every third", Memos::some, size, report);
    report.add_amount("ZORNAL's most resident memory", memory(std::max(plain, with_memos)),
                      memory(manager_memory_limit));
}

}  // namespace bench
