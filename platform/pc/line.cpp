#include "platform/pc/line.h"

#include "platform/host/line.h"

namespace pc::line {
namespace {

// Like a modem, we drop what a sender pushes at us far beyond a low CTS.
constexpr std::size_t output_limit = 16 * block_size;

struct Line {
    std::string input;
    std::string output;
    std::size_t read_ahead = 0;
    host::LineStatus status;
    bool dtr = true;  // both are up, as the board leaves them
    bool rts = true;
    bool refused = false;
    bool held = false;
    bool lent = false;
} state;

}  // namespace

void set_read_ahead(std::size_t count) {
    state.read_ahead = count;
}

bool wants_input() {
    return state.input.size() < state.read_ahead && state.rts && !state.status.exhausted &&
           !state.lent;
}

void receive() {
    const std::size_t had = state.input.size();
    state.input.resize(state.read_ahead);
    const std::size_t count = host::read_line(std::span(state.input).subspan(had));
    state.input.resize(had + count);
    if (count == 0) refresh_status();
}

std::string& input() {
    return state.input;
}

char take_byte() {
    if (state.input.empty()) return 0;
    const char byte = state.input.front();
    state.input.erase(0, 1);
    return byte;
}

void send(char byte) {
    if (state.output.size() < output_limit) state.output += byte;
    if (state.output.size() >= block_size && !state.refused) flush();
}

std::size_t unsent() {
    return state.output.size();
}

void discard_output() {
    state.output.clear();
    state.refused = false;
}

void hold_output(bool hold) {
    state.held = hold;
}

std::size_t flush() {
    if (state.output.empty() || state.held || state.lent) return 0;
    state.output.erase(0, host::write_line(state.output));
    state.refused = !state.output.empty();
    return state.output.size();
}

bool stalled() {
    return state.refused && !state.held && !state.lent;
}

void refresh_status() {
    if (!state.lent) state.status = host::line_status();
}

bool carrier() {
    return state.status.carrier && !(state.status.exhausted && state.input.empty());
}

bool clear_to_send() {
    return state.status.clear_to_send && !state.refused;
}

bool data_set_ready() {
    return state.status.data_set_ready;
}

bool data_terminal_ready() {
    return state.dtr;
}

void set_controls(bool data_terminal_ready, bool request_to_send) {
    if (data_terminal_ready == state.dtr && request_to_send == state.rts) return;
    state.dtr = data_terminal_ready;
    state.rts = request_to_send;
    host::set_modem_controls(state.dtr, state.rts);
}

void lend(bool lent) {
    state.lent = lent;
    refresh_status();
}

}  // namespace pc::line
