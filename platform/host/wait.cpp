/*
 * Turns the wanted flags into one ppoll call, and what ppoll marks back into flags.
 */
#include "platform/host/wait.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>

#include "platform/host/line.h"

namespace host {
namespace {

// ppoll skips a negative descriptor and leaves its revents at 0, so an unwanted event keeps its
// place in the array and reads as not ready.
pollfd watch(bool wanted, int descriptor, short events) {
    return {wanted ? descriptor : no_descriptor, events, 0};
}

timespec to_timespec(Duration time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    return {seconds.count(), (time - seconds).count()};
}

}  // namespace

Events wait(Events wanted, Duration timeout, int descriptor, Duration slack) {
    const LineDescriptors line = line_descriptors().value_or(LineDescriptors{});
    pollfd watched[] = {
        watch(wanted.line_input, line.input, POLLIN),
        watch(wanted.line_room, line.output, POLLOUT),
        watch(wanted.keys, STDIN_FILENO, POLLIN),
        watch(wanted.terminal_room, STDOUT_FILENO, POLLOUT),
        watch(true, descriptor, POLLIN),
    };
    // ppoll fails on a negative time, so a deadline already past becomes a look without sleep.
    const timespec limit = to_timespec(std::max(timeout + slack, Duration::zero()));
    if (ppoll(watched, std::size(watched), &limit, nullptr) <= 0) return {};

    // `other` can end the sleep but is not reported: if it alone is ready, all four flags are
    // false.
    const auto& [line_input, line_room, keys, terminal_room, other] = watched;
    return {.line_input = line_input.revents != 0,
            .line_room = line_room.revents != 0,
            .keys = keys.revents != 0,
            .terminal_room = terminal_room.revents != 0};
}

}  // namespace host
