// What a door costs while its caller types nothing, from the moment that it shows the prompt.
#include <thread>

#include "bench/dialogue.h"
#include "bench/jobs.h"

namespace bench {
namespace {

constexpr double processor_limit = 0.003;
constexpr std::int64_t memory_limit = 6 * megabyte;

}  // namespace

// The sysop watches, since a door without a screen has less to do.
void measure_idle(const Size& size, Report& report) {
    const test::Board board;
    board.serve({{"OWNER"}, {"NOTES", 'M'}});
    test::Program call(board.door(test::Line::socket, test::Console::terminal));
    call.caller().expect(door::main_prompt);
    call.sysop().expect_on_screen(door::main_prompt);

    const Seconds before = processor_time(call);
    const Seconds waited = time_of([&] { std::this_thread::sleep_for(size.idle_time); });
    const Seconds used = processor_time(call) - before;
    call.caller().send("\r").expect(door::main_prompt);

    report.add_amount("a door that waits for a key", share_of_core(used / waited),
                      share_of_core(processor_limit));
    report.add_amount("- resident memory", memory(peak_memory(call)), memory(memory_limit));
}

}  // namespace bench
