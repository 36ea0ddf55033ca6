/*
 * Stands in for the host with three records in memory: a clock, a caller and a sysop. The
 * `fake_host` functions are the test's side and queue bytes, change settings or plan actions; the
 * `host` functions are the program's side and read or drain the same records. Time moves only in
 * `step_towards`, reached through `wait` and `advance`, so planned actions run inside those two
 * calls. `attention_wanted` reports changes and unread input until `take_signals` and the reads
 * have cleared them. The records are global, so whatever is left in them stays for later code in
 * the same process.
 */
#include "tests/fake_host/fake_host.h"

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include "platform/host/line.h"
#include "platform/host/signals.h"
#include "platform/host/terminal.h"
#include "platform/host/wait.h"
#include "platform/pc/machine.h"
#include "tests/fake_host/terminal_keys.h"

namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

// A program that has waited this long will wait for ever.
constexpr host::Duration end_of_time = 12h;

// `now` counts from the start of the process, and the wall clock is `wall_at_start` plus `now`.
// The agenda is sorted by due time; actions due at the same moment keep the order in which they
// were added.
struct Clock {
    host::Duration now = {};
    chrono::sys_time<host::Duration> wall_at_start = chrono::sys_days(1995y / 6 / 15) + 12h;
    std::multimap<host::Duration, std::function<void()>> agenda;
} fake_clock;

// `sent` holds bytes that the program has not read yet, `received` those that the test has not
// collected yet. `gone` leaves `carrier` as it is: the loss shows through `exhausted` in
// `line_status`.
struct Caller {
    std::string sent;
    std::string received;
    bool gone = false;
    bool reading = true;
    bool carrier = true;
    bool clear_to_send = true;
    bool dtr = true;
    bool rts = true;
} caller;

struct Sysop {
    bool has_terminal = true;
    bool terminal_taken = false;
    bool closed = false;
    bool reading = true;
    host::TerminalSize size = {25, 80};
    std::string typed;
    std::string output;
    std::string error;
    host::Signals signals;
} sysop;

// The test has changed something since the program last looked.
bool news = false;

// For changes that leave no unread bytes behind. Without `news`, `attention_wanted` would not
// report them.
template <typename Value>
void change(Value& setting, Value value) {
    setting = value;
    news = true;
}

// Takes from the front as much as fits and leaves the rest in order: "hello" with room for 3 gives
// "hel", keeps "lo" and returns 3. An empty source gives 0.
std::size_t move_bytes(std::string& source, std::span<char> buffer) {
    const std::size_t count = source.copy(buffer.data(), buffer.size());
    source.erase(0, count);
    return count;
}

// Goes to the next thing on the agenda and does it, or else to the deadline.
void step_towards(host::Duration deadline) {
    auto& agenda = fake_clock.agenda;
    if (agenda.empty() || agenda.begin()->first > deadline) {
        // `max` keeps time from running backwards when the deadline has already passed.
        fake_clock.now = std::max(fake_clock.now, deadline);
        return;
    }
    // The entry leaves the agenda before its action runs, so the action may itself call `after` or
    // `advance` without meeting itself again.
    const auto entry = agenda.extract(agenda.begin());
    fake_clock.now = std::max(fake_clock.now, entry.key());
    entry.mapped()();
}

// An end counts as ready too, or a program waiting for input from a caller who has gone would
// never wake up to notice. Room is also reported then, because `write_line` and `write_terminal`
// no longer hold bytes back.
host::Events ready_among(host::Events wanted) {
    return {.line_input = wanted.line_input && (!caller.sent.empty() || caller.gone),
            .line_room = wanted.line_room && (caller.reading || caller.gone),
            .keys = wanted.keys && (!sysop.typed.empty() || sysop.closed),
            .terminal_room = wanted.terminal_room && (sysop.reading || sysop.closed)};
}

// A child process is real, and so is the time it takes.
bool child_is_ready(int descriptor, host::Duration timeout) {
    pollfd child = {descriptor, POLLIN, 0};
    // Rounds up, so 0.3 ms waits 1 ms instead of polling without a pause. A negative timeout
    // becomes 0, since `poll` would take it as no limit at all.
    const auto limit = chrono::ceil<chrono::milliseconds>(std::max(timeout, host::Duration{}));
    return poll(&child, 1, static_cast<int>(limit.count())) > 0;
}

}  // namespace

namespace fake_host {

host::Duration elapsed() {
    return fake_clock.now;
}

void advance(host::Duration time) {
    // Each step runs at most one action. With one planned at 4 s, advancing from 0 to 10 s stops
    // at 4 s, runs it and then goes on to 10 s.
    const host::Duration deadline = fake_clock.now + time;
    while (fake_clock.now < deadline) step_towards(deadline);
    news = true;
}

void set_wall_clock(host::CalendarTime time) {
    const chrono::sys_days day = chrono::year(time.year) / time.month / time.day;
    // `local_time` adds `now` again, so it is taken off here: noon set after two hours is stored
    // as 10:00 and reads back as 12:00.
    fake_clock.wall_at_start =
        day + time.hour * 1h + time.minute * 1min + time.second * 1s - fake_clock.now;
}

void after(host::Duration time, std::function<void()> action) {
    fake_clock.agenda.emplace(fake_clock.now + time, std::move(action));
}

void caller_sends(std::string_view bytes) {
    // Needs no `news`, because unread bytes alone make `attention_wanted` true.
    caller.sent += bytes;
}

std::size_t bytes_waiting_on_host() {
    return caller.sent.size();
}

std::string caller_received() {
    // Flushing comes first, or bytes still held back on the program's side would be missing from
    // the result.
    pc::flush_output();
    return std::exchange(caller.received, {});
}

void hang_up() {
    change(caller.gone, true);
}

void set_carrier(bool present) {
    change(caller.carrier, present);
}

void set_clear_to_send(bool high) {
    change(caller.clear_to_send, high);
}

bool data_terminal_ready() {
    return caller.dtr;
}

bool request_to_send() {
    return caller.rts;
}

void set_caller_reading(bool reading) {
    change(caller.reading, reading);
}

void remove_terminal() {
    sysop.has_terminal = false;
}

void type(std::string_view terminal_bytes) {
    sysop.typed += terminal_bytes;
}

void press(pc::KeyCode key) {
    type(terminal_bytes_for(key));
}

void press_ctrl_break() {
    change(sysop.signals.interrupted, true);
}

void close_terminal() {
    change(sysop.closed, true);
}

void resize_terminal(int rows, int columns) {
    sysop.size = {rows, columns};
    change(sysop.signals.resized, true);
}

void set_terminal_reading(bool reading) {
    change(sysop.reading, reading);
}

bool terminal_is_taken() {
    return sysop.terminal_taken;
}

std::string standard_output() {
    pc::flush_output();
    return std::exchange(sysop.output, {});
}

std::string standard_error() {
    return std::exchange(sysop.error, {});
}

}  // namespace fake_host

namespace host {

// The clock

Duration monotonic_time() {
    return fake_clock.now;
}

Duration rough_time() {
    return monotonic_time();
}

CalendarTime local_time() {
    const auto now = fake_clock.wall_at_start + fake_clock.now;
    // Splits at midnight and drops fractions of a second. The date parts go through `unsigned`
    // because month and day have no direct conversion to int.
    const auto day = chrono::floor<chrono::days>(now);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(now - day);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

// The wait

Events wait(Events wanted, Duration timeout, int descriptor, Duration /*slack*/) {
    // Ends a test that would otherwise loop without end, since waiting costs no real time here.
    // The message goes to the real standard error and not to `sysop.error`.
    if (fake_clock.now > end_of_time) {
        std::fputs("The program waits for something that the test never does.\n", stderr);
        std::abort();
    }
    const Events ready = ready_among(wanted);
    // Whatever is ready is returned before the clock moves.
    if (ready.line_input || ready.line_room || ready.keys || ready.terminal_room) return ready;
    // A child that is ready gives empty events and leaves the fake clock alone. If it is not ready
    // in real time, the fake time passes as well.
    if (descriptor != no_descriptor && child_is_ready(descriptor, timeout)) return {};
    // One step only, so the call can return early with nothing ready: with a timeout of 50 ms and
    // an action due in 20 ms, the clock moves by 20 ms. The caller has to look again and wait
    // again.
    step_towards(fake_clock.now + timeout);
    return ready_among(wanted);
}

// Signals

void catch_signals() {}

bool attention_wanted() {
    return news || !caller.sent.empty() || !sysop.typed.empty();
}

Signals take_signals() {
    // Clears the notice for every kind of change, not just for signals. The carrier and the other
    // settings keep their values and can still be read.
    news = false;
    return std::exchange(sysop.signals, {});
}

// The line

void take_line() {}

void give_back_line() {}

std::optional<LineDescriptors> line_descriptors() {
    return std::nullopt;
}

LineStatus line_status() {
    return {.carrier = caller.carrier,
            .clear_to_send = caller.clear_to_send,
            .exhausted = caller.gone && caller.sent.empty()};
}

void set_modem_controls(bool data_terminal_ready, bool request_to_send) {
    caller.dtr = data_terminal_ready;
    caller.rts = request_to_send;
}

std::size_t read_line(std::span<char> buffer) {
    return move_bytes(caller.sent, buffer);
}

std::size_t write_line(std::string_view bytes) {
    // A caller who is there but not reading takes nothing. One who has gone takes everything, so
    // output cannot hold up the program.
    if (!caller.reading && !caller.gone) return 0;
    caller.received += bytes;
    return bytes.size();
}

// The terminal

bool input_is_terminal() {
    return sysop.has_terminal;
}

bool output_is_terminal() {
    return sysop.has_terminal;
}

bool in_background() {
    return false;
}

void take_terminal() {
    sysop.terminal_taken = true;
}

void give_back_terminal() {
    sysop.terminal_taken = false;
}

std::optional<TerminalSize> terminal_size() {
    return sysop.size;
}

std::optional<std::size_t> read_keys(std::span<char> buffer) {
    // No value means that the terminal has ended; 0 means only that no key is waiting. Keys typed
    // before the end are handed over first.
    if (sysop.closed && sysop.typed.empty()) return std::nullopt;
    return move_bytes(sysop.typed, buffer);
}

std::optional<std::size_t> write_terminal(std::string_view bytes) {
    if (sysop.closed) return std::nullopt;
    if (!sysop.reading) return 0;
    sysop.output += bytes;
    return bytes.size();
}

void write_standard_output(std::string_view bytes) {
    // Shares its buffer with `write_terminal`, so `standard_output` returns both in the order
    // written.
    sysop.output += bytes;
}

void write_standard_error(std::string_view bytes) {
    sysop.error += bytes;
}

}  // namespace host
