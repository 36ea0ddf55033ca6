// How long a caller who types a memo waits for the echo of each key.
#include <poll.h>
#include <unistd.h>

#include "bench/dialogue.h"
#include "bench/jobs.h"

namespace bench {
namespace {

constexpr double limit = 3;
constexpr std::string_view line = "The quick brown fox jumps over the lazy dog.";
constexpr int patience_in_milliseconds = 60'000;

// Straight on the socket: the peer's own bookkeeping would take as long as the echo.
void type_key(int socket, char key) {
    pollfd answer{socket, POLLIN, 0};
    char echo = 0;
    const bool echoed = write(socket, &key, 1) == 1 &&
                        poll(&answer, 1, patience_in_milliseconds) == 1 &&
                        read(socket, &echo, 1) == 1;
    if (!echoed || echo != key) require(false, "a key was not echoed");
}

void type_line(test::Peer& peer, std::vector<Seconds>& times) {
    for (const char key : line) times.push_back(time_of([&] { type_key(peer.descriptor(), key); }));
}

}  // namespace

void measure_echo(const Size& size, Report& report) {
    const test::Board board;
    board.serve({{"OWNER"}, {"NOTES", 'M'}}, {}, {{.keyword = "NAME"}});
    test::Program call(board.door());
    call.caller().answer(door::main_prompt, "A\r").expect(door::memo_prompt).settle();
    test::Program cat({.command = {"cat"}, .console = test::Console::pipes});

    std::vector<Seconds> door_times;
    std::vector<Seconds> cat_times;
    for (int i = 0; i < size.lines_echoed; ++i) {
        type_line(call.caller(), door_times);
        call.caller().send("\r").expect("\r\n");
        type_line(cat.sysop(), cat_times);
    }
    report.add_ratio("a key's echo over a socket, median", duration(median(door_times)), "cat",
                     duration(median(cat_times)), limit);
}

}  // namespace bench
