#include "bench/fuzz/harness/programs.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <span>

#include "bench/fuzz/harness/target.h"
#include "tests/fake_host/fake_host.h"

int kivvex_main(int argc, char** argv);
int zornal_main(int argc, char** argv);

// The linker's names for the ends of libFuzzer's coverage counters; null in any other build.
extern "C" [[gnu::weak]] char __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace fuzz {
namespace {

using namespace std::chrono_literals;

// The clock moves only while the program waits, so each key finds it waiting.
constexpr host::Duration key_interval = 1ms;
constexpr host::Duration time_to_catch_up = 10s;
constexpr host::Duration longest_call = 1h;
constexpr rlim_t longest_cpu_seconds = 60;

// A child leaves its counters here, or the fuzzer would see nothing of what the run has reached.
const std::span<char> counters(__start___sancov_cntrs, __stop___sancov_cntrs);
char* const shared_counters = static_cast<char*>(
    mmap(nullptr, counters.size() + 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

// After the program's own exit handlers, and in place of the fuzzer's.
void leave_child() {
    std::ranges::copy(counters, shared_counters);
    _exit(EXIT_SUCCESS);
}

void watch_for_hang() {
    fake_host::after(longest_call, [] { require(false, "the program waits for ever"); });
    const rlimit cpu = {longest_cpu_seconds, RLIM_INFINITY};
    setrlimit(RLIMIT_CPU, &cpu);
    std::signal(SIGXCPU, [](int) { require(false, "the program computes for ever"); });
}

void schedule(const Keys& keys, void (*press)(pc::KeyCode), void (*leave)()) {
    host::Duration time = {};
    for (const pc::KeyCode key : keys) fake_host::after(time += key_interval, [=] { press(key); });
    fake_host::after(time + time_to_catch_up, leave);
}

// An extended key goes as in doorway mode.
void send_key(pc::KeyCode key) {
    const std::string extended = {'\0', static_cast<char>(key >> 8)};
    fake_host::caller_sends(pc::is_extended(key) ? extended : std::string{static_cast<char>(key)});
}

// A chat outlasts the caller, for as long as the sysop is there.
void both_leave() {
    fake_host::hang_up();
    fake_host::close_terminal();
}

void run_in_child(const test::Scratch& board, const std::function<void()>& script,
                  int (*program)(int, char**), std::vector<std::string> arguments) {
    // Around `fork` the sanitizer touches megabytes of its own tables, which would double a run.
    const pid_t child = _Fork();
    if (child == 0) {
        std::filesystem::current_path(board.path());
        setenv("PATH", (board.path("bin") + ":/usr/bin:/bin").c_str(), true);
        std::atexit(leave_child);
        watch_for_hang();
        script();

        std::vector<char*> argv = {program_invocation_name};
        for (std::string& argument : arguments) argv.push_back(argument.data());
        std::exit(program(static_cast<int>(argv.size()), argv.data()));
    }

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    require(status == 0, "the program did not come to an orderly end");
    std::copy_n(shared_counters, counters.size(), counters.begin());
}

}  // namespace

void run_door(const test::Scratch& board, const Keys& keys, Typist typist,
              std::vector<std::string> arguments) {
    const auto script = [&] {
        if (typist == Typist::caller) return schedule(keys, send_key, fake_host::hang_up);
        schedule(keys, fake_host::press, both_leave);
    };
    run_in_child(board, script, kivvex_main, std::move(arguments));
}

void run_manager(const test::Scratch& board, const std::string& table, const Keys& keys) {
    const auto script = [&] { schedule(keys, fake_host::press, fake_host::close_terminal); };
    run_in_child(board, script, zornal_main, {table});
}

}  // namespace fuzz
