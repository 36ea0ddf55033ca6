#include "platform/pc/keyboard.h"

#include <array>
#include <deque>
#include <string>
#include <utility>

#include "platform/host/terminal.h"
#include "platform/pc/key_decoder.h"
#include "platform/pc/wiring.h"

namespace pc::keyboard {
namespace {

// More than this is not read ahead. It waits on the host, so a paste of any length arrives whole.
constexpr std::size_t buffer_size = 1024;

// How long an ESC waits for the rest of a sequence before it is the Esc key.
constexpr host::Duration sequence_patience = std::chrono::milliseconds(40);

struct Keyboard {
    Source source = Source::none;
    bool suspended = false;
    std::deque<KeyCode> keys;
    std::string undecoded;
    host::Duration last_arrival = {};
    bool after_carriage_return = false;
} state;

// CR, LF and CR LF are all one Enter: files end their lines in either way, and a terminal has
// turned the CRs into LFs that were typed before we took it.
void add_key(KeyCode code) {
    const bool after_carriage_return = std::exchange(state.after_carriage_return, code == '\r');
    if (code == 0 || (code == '\n' && after_carriage_return)) return;
    state.keys.push_back(code == '\n' ? key::enter : code);
}

void decode(bool more_may_come) {
    const DecodingRules rules = {more_may_come, state.source == Source::terminal};
    std::string_view rest = state.undecoded;
    while (!rest.empty()) {
        const auto [code, length] = decode_key(rest, rules);
        if (length == 0) break;
        add_key(code);
        rest.remove_prefix(length);
    }
    state.undecoded.erase(0, state.undecoded.size() - rest.size());
}

unsigned with_scan_code(KeyCode code) {
    return is_extended(code) ? code : extended_key(scan_code_of(static_cast<char>(code))) | code;
}

}  // namespace

void attach(Source source) {
    state.source = source;
}

bool attached() {
    return state.source != Source::none || !state.keys.empty();
}

void suspend(bool suspended) {
    state.suspended = suspended;
}

bool wants_input() {
    return state.source != Source::none && !state.suspended && state.keys.size() < buffer_size;
}

void receive() {
    std::array<char, buffer_size> bytes;
    const auto count = host::read_keys(bytes);
    state.undecoded.append(bytes.data(), count.value_or(0));
    state.last_arrival = host::monotonic_time();
    decode(count.has_value());
    if (!count) state.source = Source::none;
}

host::Duration sequence_deadline() {
    const bool waiting = !state.undecoded.empty() && wants_input();
    return waiting ? state.last_arrival + sequence_patience : host::Duration::max();
}

void end_sequence() {
    decode(false);
}

void bios(Registers& registers) {
    const std::uint8_t function = registers.ah;
    if (function != bios_peek && function != bios_read) return;
    if (function == bios_peek) timed_safe_point();

    registers.zero = state.keys.empty();
    registers.set_ax(registers.zero ? 0 : with_scan_code(state.keys.front()));
    if (function == bios_read && !registers.zero) state.keys.pop_front();
}

}  // namespace pc::keyboard
