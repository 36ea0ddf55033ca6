#include "platform/host/signals.h"

#include <signal.h>

#include <atomic>
#include <cstdint>
#include <initializer_list>

namespace host {
namespace {

std::atomic<std::uint32_t> noted;

constexpr std::uint32_t bit(int signal_number) {
    return 1u << signal_number;
}

void note(int signal_number) {
    noted |= bit(signal_number);
}

}  // namespace

// SIGPIPE and SIGXFSZ are caught so that the write fails instead. Ignoring them would do that too,
// but children would inherit it.
void catch_signals() {
    struct sigaction action = {};
    action.sa_handler = note;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGPIPE, SIGXFSZ}) {
        sigaction(number, &action, nullptr);
    }
}

bool attention_wanted() {
    return noted.load(std::memory_order_relaxed) != 0;
}

Signals take_signals() {
    const std::uint32_t signals = noted.exchange(0);
    return {.interrupted = (signals & (bit(SIGINT) | bit(SIGQUIT))) != 0,
            .terminated = (signals & (bit(SIGTERM) | bit(SIGHUP))) != 0,
            .resized = (signals & bit(SIGWINCH)) != 0};
}

}  // namespace host
