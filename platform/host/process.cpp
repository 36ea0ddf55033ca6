#include "platform/host/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/host/descriptor.h"
#include "platform/host/files.h"

namespace host {
namespace {

constexpr int signal_exit_base = 128;

// A child has the three standard descriptors, and then one or two for the line.
constexpr int max_child_descriptors = 5;

// A transfer program times the answer from its last write, so it must not get far ahead of a slow
// line.
constexpr int child_send_buffer_size = 8 * 1024;

// Allowed from the background only while SIGTTOU is held off.
void give_terminal(int terminal, pid_t group) {
    const auto old_handler = signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(terminal, group);
    signal(SIGTTOU, old_handler);
}

void reset_signals() {
    for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

std::vector<int> descriptors_of(const Command& command) {
    std::vector<int> descriptors = {command.input, command.output, command.errors};
    if (!command.line) return descriptors;
    const auto [input, output] = *command.line;
    descriptors.push_back(input);
    if (!same_channel(input, output)) descriptors.push_back(output);
    return descriptors;
}

void close_on_exec_from(int first) {
    if (close_range(first, ~0u, CLOSE_RANGE_CLOEXEC) == 0) return;
    for (const std::string& number : list_directory("/proc/self/fd")) {
        const int descriptor = std::atoi(number.c_str());
        if (descriptor >= first) fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    }
}

// Numbers them from 0. All step aside first, as one may stand in another's place.
bool arrange_descriptors(std::vector<int> descriptors) {
    for (int& descriptor : descriptors) {
        if (descriptor == null_device) descriptor = open("/dev/null", O_RDWR | O_CLOEXEC);
        descriptor = fcntl(descriptor, F_DUPFD_CLOEXEC, max_child_descriptors);
    }
    int number = 0;
    for (const int descriptor : descriptors) {
        if (dup2(descriptor, number++) < 0) return false;
    }
    close_on_exec_from(number);
    return true;
}

void set_environment(Command& command, std::size_t descriptor_count) {
    for (std::string& setting : command.environment) putenv(setting.data());
    if (command.line) {
        setenv(line_variable, descriptor_count == max_child_descriptors ? "fd:3,4" : "fd:3", true);
    } else {
        unsetenv(line_variable);
    }
}

// In the new process; returns only when it fails. There is one thread, so it may allocate.
void become(Command command) {
    if (command.interactive) {
        setpgid(0, 0);
        give_terminal(command.input, getpid());
    } else {
        setsid();
    }
    reset_signals();
    prctl(PR_SET_PDEATHSIG, SIGHUP);

    const std::vector<int> descriptors = descriptors_of(command);
    if (!arrange_descriptors(descriptors)) return;
    if (!command.directory.empty() && !set_working_directory(command.directory)) return;
    set_environment(command, descriptors.size());

    std::vector<char*> arguments = {command.program.data()};
    for (std::string& argument : command.arguments) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    execv(command.program.c_str(), arguments.data());
}

// The report closes unwritten when the program starts.
[[noreturn]] void become_or_report(const Command& command, int report) {
    report = fcntl(report, F_DUPFD_CLOEXEC, max_child_descriptors);
    become(command);
    const int reason = errno;
    send(report, &reason, sizeof reason, MSG_NOSIGNAL);
    _exit(EXIT_FAILURE);
}

}  // namespace

std::optional<std::string> own_program() {
    return real_path("/proc/self/exe");
}

Channel::Channel() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    ours_ = ends[0];
    theirs_ = ends[1];
    setsockopt(theirs_, SOL_SOCKET, SO_SNDBUF, &child_send_buffer_size, sizeof(int));
}

Channel::~Channel() {
    release_theirs();
    if (ours_ >= 0) close(ours_);
}

void Channel::release_theirs() {
    if (theirs_ >= 0) close(theirs_);
    theirs_ = -1;
}

void Channel::end_sending() {
    shutdown(ours_, SHUT_WR);
}

Child::Child(const Command& command) {
    Channel report;
    if (!report) return;
    if (command.interactive && tcgetpgrp(command.input) == getpgrp()) {
        lent_terminal_ = command.input;
    }

    signal(SIGCHLD, SIG_DFL);  // had the board left it ignored, we would get no exit code
    id_ = fork();
    if (id_ < 0) return;
    if (id_ == 0) become_or_report(command, report.theirs());
    report.release_theirs();

    int reason = 0;
    if (TEMP_FAILURE_RETRY(read(report.ours(), &reason, sizeof reason)) > 0) {
        wait();
        id_ = -1;
        errno = reason;
        return;
    }
    end_descriptor_ = static_cast<int>(syscall(SYS_pidfd_open, id_, 0));
}

Child::~Child() {
    if (!*this) return;
    kill();
    wait();
    if (end_descriptor_ >= 0) close(end_descriptor_);
}

std::optional<int> Child::exit_code() {
    if (!exit_code_) collect(WNOHANG);
    return exit_code_;
}

int Child::wait() {
    while (!exit_code_) collect(0);
    return *exit_code_;
}

void Child::hang_up() {
    if (*this && !exit_code_) killpg(id_, SIGHUP);
}

void Child::kill() {
    if (*this && !exit_code_) killpg(id_, SIGKILL);
}

void Child::collect(int options) {
    int status = 0;
    const pid_t changed = TEMP_FAILURE_RETRY(waitpid(id_, &status, options | WUNTRACED));
    if (changed == 0) return;
    if (changed < 0) {
        exit_code_ = EXIT_FAILURE;
    } else if (WIFSTOPPED(status)) {
        killpg(id_, SIGCONT);  // after a Ctrl-Z nobody else could resume it
    } else {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : signal_exit_base + WTERMSIG(status);
    }
    if (exit_code_ && lent_terminal_ >= 0) give_terminal(lent_terminal_, getpgrp());
}

}  // namespace host
