/*
 * Runs a transfer program between a private channel and the caller's line. The line is taken
 * first, then a loop carries bytes both ways until the program ends, the caller goes, a signal
 * comes or nothing moves for too long. The program's input is then closed, and it gets a few
 * seconds to finish before the line is given back.
 */
#include "tools/relay.h"

#include <array>

#include "platform/host/descriptor.h"
#include "platform/host/line.h"
#include "platform/host/signals.h"
#include "platform/host/wait.h"
#include "tools/host_program.h"
#include "tools/tool.h"

namespace tools {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr std::size_t chunk_size = 16 * 1024;
constexpr milliseconds carrier_test_interval{200};
// Used while the program has yet to take bytes from the caller; the wait does not watch for room
// on its side, so it is tried again soon.
constexpr milliseconds retry_interval{5};

// Longer than any wait of the protocols. It ends a transfer whose caller takes no more bytes.
constexpr seconds max_silence{150};

constexpr seconds time_to_tidy_up{5};

class Relay {
public:
    Relay(const host::Channel& channel, const Listener& listener)
        : program_(channel.ours()), listener_(listener) {}

    // Until the program has had its say, the caller has gone, or we are told to end.
    void run() {
        for (;;) {
            // The caller's side goes first, because it finds out whether the program has ended,
            // and move_to_program relies on that.
            const bool moved_out = move_to_caller();
            const bool moved_in = move_to_program();
            if (moved_out || moved_in) last_move_ = host::monotonic_time();
            if (is_over()) return;
            if (!moved_out && !moved_in) wait();
        }
    }

private:
    bool move_to_caller() {
        // Nothing new is read until the last chunk has gone out whole. So the listener hears each
        // chunk once, and program_done_ is set only when no output is left to send.
        if (outgoing_.empty()) {
            const auto count = host::receive_some(program_, outgoing_buffer_);
            program_done_ = !count;
            outgoing_ = {outgoing_buffer_.data(), count.value_or(0)};
            if (!outgoing_.empty() && listener_) listener_(outgoing_);
        }
        const std::size_t sent = outgoing_.empty() ? 0 : host::write_line(outgoing_);
        outgoing_.remove_prefix(sent);
        return sent > 0;
    }

    // What comes after the program's end is left on the line for the door.
    bool move_to_program() {
        if (program_done_) return false;
        if (incoming_.empty()) {
            incoming_ = {incoming_buffer_.data(), host::read_line(incoming_buffer_)};
        }
        if (incoming_.empty()) return false;
        // If sending fails, the pending bytes count as taken and are dropped, so they cannot hold
        // up the loop.
        const std::size_t taken = host::send_some(program_, incoming_).value_or(incoming_.size());
        incoming_.remove_prefix(taken);
        return taken > 0;
    }

    bool is_over() const {
        const host::Signals signals = host::take_signals();
        const host::LineStatus line = host::line_status();
        // Bytes already read from the caller are first passed on, even when the carrier has gone.
        const bool caller_gone = incoming_.empty() && (!line.carrier || line.exhausted);
        return program_done_ || caller_gone || signals.terminated || signals.interrupted ||
               host::monotonic_time() - last_move_ > max_silence;
    }

    void wait() const {
        // The program is watched only when there is room for its output. Otherwise its unread
        // words would end each wait at once, and the loop would spin while the line is slow.
        host::wait({.line_input = incoming_.empty(), .line_room = !outgoing_.empty()},
                   incoming_.empty() ? carrier_test_interval : retry_interval,
                   outgoing_.empty() ? program_ : host::no_descriptor);
    }

    int program_;
    const Listener& listener_;
    bool program_done_ = false;
    std::array<char, chunk_size> incoming_buffer_;
    std::array<char, chunk_size> outgoing_buffer_;
    // Both views point into the buffers above and shrink as bytes move; an empty one means that
    // its buffer may be filled again.
    std::string_view incoming_;
    std::string_view outgoing_;
    host::Duration last_move_ = host::monotonic_time();
};

// At the end of its input the program gives up by itself, and removes a file that it has only part
// of. Its last words reach only the listener.
int let_end(host::Child& child, host::Channel& channel, const Listener& listener) {
    channel.end_sending();
    const host::Duration deadline = host::monotonic_time() + time_to_tidy_up;
    std::array<char, chunk_size> words;
    const auto hear = [&] {
        const auto count = host::receive_some(channel.ours(), words);
        if (count && *count > 0 && listener) listener({words.data(), *count});
        return count;
    };
    while (!child.exit_code() && host::monotonic_time() < deadline) {
        const bool talking = hear().has_value();
        // Once the channel has closed, only the child's own end is left to wait for.
        host::wait({}, carrier_test_interval, talking ? channel.ours() : child.end_descriptor());
    }
    // Words may still lie in the channel after the exit, and the listener may need them to tell
    // which files are finished.
    if (child.exit_code()) {
        while (hear().value_or(0) > 0) {
        }
    }
    return child.exit_code().value_or(exit_cut_off);
}

int relay(host::Command& command, const Listener& listener) {
    host::Channel channel;
    command.input = command.output = channel.theirs();
    host::Child child(command);
    if (!channel || !child) {
        complain_not_started(command);
        return exit_cut_off;
    }
    // Our copy of the program's end must go, or its closing might never show on ours.
    channel.release_theirs();
    Relay(channel, listener).run();
    return let_end(child, channel, listener);
}

}  // namespace

int run_on_line(host::Command command, const Listener& listener) {
    host::take_line();
    if (!host::line_descriptors()) {
        complain("There is no line to the caller.");
        return exit_cut_off;
    }
    host::set_modem_controls(true, true);
    // Its messages go where ours do, not in among the bytes of the protocol.
    command.errors = host::own_errors;
    const int result = relay(command, listener);
    host::give_back_line();
    return result;
}

}  // namespace tools
