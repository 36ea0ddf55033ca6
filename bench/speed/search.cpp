// Both programs search all fields for a word that only the last record holds.
#include "bench/dialogue.h"
#include "bench/jobs.h"
#include "bench/speed/growth.h"
#include "bench/stock.h"

namespace bench {
namespace {

constexpr double manager_limit = 0.6;
constexpr double door_limit = 2;

// How both show the last record's number at the left edge of their list.
std::string hit_in(const Stock& stock) {
    return std::to_string(stock.record_count()) + ']';
}

Cost search_by_pipeline(const Stock& stock) {
    return cost_of_shell_command("dbview -b ORDERS.DBF | grep -ic " + Stock::rare_word,
                                 stock.path(), "1\n");
}

// A hit in the last record also ends the search, which takes a key.
Cost search_in_manager(const Stock& stock) {
    const std::string keys = " S" + Stock::rare_word + "\r\r Q";
    return cost_of(manager::launch(stock), keys, Stock::rare_word + ' ');
}

// From the caller's keys until he has the hit, with every turn of the spinner before it.
Cost search_in_door(const Stock& stock) {
    test::Program call(stock.door());
    test::Peer& caller =
        call.caller().answer(door::main_prompt, "B\r").expect(door::browser_prompt);
    const Seconds time = time_of([&] {
        caller.send(door::search_keys(Stock::rare_word)).skip_to(door::search_is_over).send(" ");
        caller.expect(hit_in(stock)).expect(Stock::rare_word);
    });
    return {time, peak_memory(call)};
}

}  // namespace

void measure_search(const Size& size, Report& report) {
    const Stock large(size.records, Memos::none);
    const Stock small(small_table_records(size), Memos::none);
    Contender pipeline([&] { return search_by_pipeline(large); });
    Contender manager([&] { return search_in_manager(large); });
    Contender manager_on_small([&] { return search_in_manager(small); });
    Contender door([&] { return search_in_door(large); });
    Contender door_on_small([&] { return search_in_door(small); });
    race(size.runs, {&pipeline, &manager, &manager_on_small, &door, &door_on_small});

    const std::string yardstick = "dbview into grep";
    report.add_ratio("ZORNAL, search of " + with_commas(size.records) + " records",
                     duration(manager.time()), yardstick, duration(pipeline.time()), manager_limit);
    report_growth(size, manager, manager_on_small, report);
    report.add_ratio("KIVVEX, the same over a socket", duration(door.time()), yardstick,
                     duration(pipeline.time()), door_limit);
    report_growth(size, door, door_on_small, report);
}

}  // namespace bench
