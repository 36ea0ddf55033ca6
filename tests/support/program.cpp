/*
 * Starts a program with fork and exec, wired to sockets or pseudo-terminals, and plays the people
 * at their far ends. Waits come down to Program::listen, which polls all three peers together, so
 * waiting for one also drains the others. Peer::receive keeps the raw bytes in received_ and the
 * readable ones in text_; expect searches text_, while screen() feeds received_ to the emulator.
 * Offsets into both strings record how far each reader has come. The exit code can be collected
 * only once, so Program::running stores it for everyone else.
 */
#include "tests/support/program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto longest_wait = 60s;
constexpr auto quiet_spell = 300ms;
constexpr auto glance = 10ms;
constexpr auto last_moment = 1ms;  // a program that has closed everything is about to end
constexpr auto relay_glance = 1ms;

// An index into Wiring; it must agree with the "fd:3" that become() announces.
constexpr int line_descriptor = 3;
// The shell's code for a command not found; here it also covers a directory that cannot be
// entered.
constexpr int not_started = 127;
// Lets finish() tell a sanitizer's report from an ordinary failure, so a program under test should
// not use 99 itself.
constexpr int sanitizer_exit_code = 99;

struct Ends {
    int ours = -1;
    int theirs = -1;
};

// Both ends close on exec, so that no other child inherits them and holds the line open. The
// copies that become() makes with dup2 lose that flag.
Ends open_socket() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::runtime_error("no socket");
    }
    return {ends[0], ends[1]};
}

// The size is set before the child exists, so it finds the right number of rows at its start.
// O_NOCTTY keeps the terminal from becoming the test's own.
Ends open_terminal(int rows) {
    const int ours = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (ours < 0 || unlockpt(ours) != 0) throw std::runtime_error("no pseudo-terminal");
    const winsize size{static_cast<unsigned short>(rows), 80, 0, 0};
    ioctl(ours, TIOCSWINSZ, &size);
    return {ours, ioctl(ours, TIOCGPTPEER, O_RDWR | O_NOCTTY | O_CLOEXEC)};
}

// The child's descriptors 0 to 3; -1 leaves the null device there.
using Wiring = std::array<int, 4>;

[[noreturn]] void become(Launch launch, Wiring wiring) {
    // The new session gives the child a process group numbered like its pid, which ~Program needs
    // for kill(-pid_). Taking a controlling terminal below needs it too.
    setsid();
    // The constructor of Program ignores this signal, and an ignored signal stays ignored across
    // exec.
    std::signal(SIGPIPE, SIG_DFL);
    // Every source first moves to descriptor 4 or above. Otherwise a source that happened to be 2,
    // meant for target 3, would be overwritten when target 2 is filled.
    for (int& source : wiring) {
        if (source < 0) source = open("/dev/null", O_RDWR | O_CLOEXEC);
        source = fcntl(source, F_DUPFD_CLOEXEC, wiring.size());
    }
    for (int target = 0; target < std::ssize(wiring); ++target) dup2(wiring.at(target), target);
    // Fails without effect when standard input is a socket or the null device.
    ioctl(STDIN_FILENO, TIOCSCTTY, 0);

    const std::string sanitizer_options = "exitcode=" + std::to_string(sanitizer_exit_code);
    setenv("ASAN_OPTIONS", sanitizer_options.c_str(), 1);
    setenv("UBSAN_OPTIONS", sanitizer_options.c_str(), 1);
    setenv("TERM", "xterm", 1);
    unsetenv("KIVVEX_LINE");
    if (launch.line == Line::socket) setenv("KIVVEX_LINE", "fd:3", 1);
    if (launch.line == Line::stdio_terminal) setenv("KIVVEX_LINE", "stdio", 1);
    // putenv keeps the pointer, not a copy; the strings belong to this function's own launch,
    // which lasts until exec. Coming last, these settings override those above.
    for (std::string& setting : launch.environment) putenv(setting.data());

    std::vector<char*> arguments;
    for (std::string& word : launch.command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (chdir(launch.directory.c_str()) == 0) execvp(arguments[0], arguments.data());
    // Reached only if chdir or exec failed. _exit skips the exit handlers and buffers that the
    // child copied from the test.
    _exit(not_started);
}

pid_t start(const Launch& launch, Wiring wiring) {
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start " + launch.command.at(0));
    if (pid == 0) become(launch, wiring);
    return pid;
}

// Does not block. A code is given once: the call reaps the process, and later calls would give
// nullopt for ever, so callers must keep it. Death by SIGKILL gives 128 + 9 = 137.
std::optional<int> exit_code_of(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : killed_by_signal + WTERMSIG(status);
}

// False for a socket, where tcgetattr fails, so hand_to does not wait there.
bool echoes(int descriptor) {
    termios modes{};
    return tcgetattr(descriptor, &modes) == 0 && (modes.c_lflag & ECHO) != 0;
}

// Gives how many bytes there was room for.
std::size_t pass_on(int descriptor, std::string_view bytes) {
    // A full buffer and a closed far end both count as 0, so callers must put a limit on their
    // retries.
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// The descriptor must be non-blocking, or the loop would wait for the far end to close.
std::string take_waiting(int descriptor) {
    std::string bytes;
    std::array<char, 4096> block;
    for (ssize_t count; (count = read(descriptor, block.data(), block.size())) > 0;) {
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace

// Takes over the descriptor and closes it in the end. Reads and writes here rely on its being
// non-blocking.
Peer::Peer(Program& program, int descriptor, Terminal kind, int rows)
    : program_(program), descriptor_(descriptor), screen_(kind, rows) {
    fcntl(descriptor_, F_SETFL, O_NONBLOCK);
}

Peer::~Peer() {
    hang_up();
}

Peer& Peer::send(std::string_view bytes) {
    // Each try writes what fits and drops it from the view. Between tries wait_until reads the
    // program's output, so two full buffers cannot block each other.
    const auto all_sent = [&] {
        bytes.remove_prefix(pass_on(descriptor_, bytes));
        return bytes.empty();
    };
    return wait_until(all_sent, "room to send");
}

Peer& Peer::expect(std::string_view text) {
    std::size_t found = expected_up_to_;
    const auto arrived = [&] {
        const std::size_t from = found;
        found = text_.find(text, from);
        if (found != std::string::npos) return true;
        // The next search resumes where a text cut off by the last read could begin: with 100
        // characters and a text of 5, at 95. The maximum keeps it from going back before its start
        // or below zero.
        found = std::max(from + text.size(), text_.size()) - text.size();
        return false;
    };
    wait_until(arrived, text);
    expected_up_to_ = found + text.size();
    return *this;
}

Peer& Peer::skip_to(std::string_view text) {
    const auto arrived = [&] {
        const bool found = text_.find(text, expected_up_to_) != std::string::npos;
        // Until the text is found, a tail of its length stays, in case it is split between two
        // reads. Once it is found everything goes, including what arrived after it.
        text_.erase(0, found ? text_.size() : text_.size() - std::min(text.size(), text_.size()));
        received_.clear();
        expected_up_to_ = shown_up_to_ = 0;
        return found;
    };
    return wait_until(arrived, text);
}

// Remembers no position, so a text that is already on the screen ends the wait at once.
Peer& Peer::expect_on_screen(std::string_view text) {
    return wait_until([&] { return screen().shows(text); }, text);
}

Peer& Peer::wait_until(const std::function<bool()>& condition, std::string_view what) {
    const auto deadline = Clock::now() + longest_wait;
    while (true) {
        const bool was_running = program_.running();  // first: its end may be the condition
        if (condition()) return *this;
        // After the program's end the wait goes on as long as something still arrives, so its last
        // output gets tested too.
        if ((!program_.listen(glance) && !was_running) || Clock::now() > deadline) {
            throw std::runtime_error("waited in vain for: " + std::string(what) + "\n" +
                                     program_.last_words());
        }
    }
}

// Output from any of the three peers prolongs this. A program that never falls quiet ends it after
// the longest wait, without an exception.
Peer& Peer::settle() {
    const auto deadline = Clock::now() + longest_wait;
    while (program_.listen(quiet_spell) && Clock::now() < deadline) {
    }
    return *this;
}

// The program gets a socket of its own. On our end of a pseudo-terminal it would change the far
// end's modes, and flush away its own last bytes.
int Peer::hand_to(const std::vector<std::string>& command, const std::filesystem::path& directory) {
    wait_until([&] { return !echoes(descriptor_); }, "a raw line");
    const Ends ends = open_socket();
    const pid_t pid = start({command, directory}, {ends.theirs, ends.theirs, -1, -1});
    close(ends.theirs);
    fcntl(ends.ours, F_SETFL, O_NONBLOCK);

    // The far end may have begun the transfer already, after its last line of text.
    std::size_t passed_in = received_.rfind('\n') + 1;
    std::string outgoing;
    const auto deadline = Clock::now() + longest_wait;
    std::optional<int> exit_code;
    // Goes on after the other program's end while its last bytes still wait for room on the line.
    while (!exit_code || (!outgoing.empty() && listening() && Clock::now() < deadline)) {
        // Asked before the reading below, so that what the program wrote just before ending is
        // still taken in this round.
        if (!exit_code) exit_code = exit_code_of(pid);
        if (!exit_code && Clock::now() > deadline) kill(pid, SIGKILL);
        program_.listen(relay_glance);

        // With no line end in received_, npos + 1 wraps to 0 and everything is passed. After
        // "Go\r\n**" it starts at 4, with "**".
        passed_in += pass_on(ends.ours, std::string_view(received_).substr(passed_in));
        // Tells the other program that its input is over, once it has been given all that came.
        if (!listening() && passed_in == received_.size()) shutdown(ends.ours, SHUT_RDWR);
        outgoing += take_waiting(ends.ours);
        outgoing.erase(0, pass_on(descriptor_, outgoing));
    }
    close(ends.ours);
    return *exit_code;
}

void Peer::end_input() {
    shutdown(descriptor_, SHUT_WR);
}

// May be called twice. The -1 also makes listening() false, so listen() passes this peer over.
void Peer::hang_up() {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
}

// Feeds only what came since the last call. Whoever shortens received_ must reset shown_up_to_
// too, or substr throws.
const Screen& Peer::screen() {
    screen_.feed(std::string_view(received_).substr(shown_up_to_));
    shown_up_to_ = received_.size();
    return screen_;
}

void Peer::receive() {
    std::array<char, 65536> block;
    const ssize_t count = read(descriptor_, block.data(), block.size());
    if (count <= 0) {
        // A pseudo-terminal whose far end has closed gives an error rather than 0.
        ended_ = count == 0 || errno != EAGAIN;
        return;
    }
    const std::string_view bytes(block.data(), static_cast<std::size_t>(count));
    received_ += bytes;
    for (const char byte : bytes) {
        // A sequence runs from the escape to the first byte from 'A' up other than '[':
        // "\033[1;31mHi" leaves "Hi". The flag is a member because a sequence may be split between
        // reads.
        if (byte == '\033') in_sequence_ = true;
        if (!in_sequence_) text_ += byte;
        if (byte >= 'A' && byte != '[') in_sequence_ = false;
    }
}

Program::Program(const Launch& launch) {
    // Writing to a line that the program has closed must fail with an error, not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    const bool on_terminal = launch.console == Console::terminal;
    const Ends console = on_terminal ? open_terminal(launch.rows) : open_socket();
    const Ends line =
        launch.line == Line::stdio_terminal ? open_terminal(launch.rows) : open_socket();
    const Ends errors = open_socket();

    Wiring wiring{launch.console == Console::none ? -1 : console.theirs, console.theirs,
                  on_terminal ? console.theirs : errors.theirs, -1};
    if (launch.line == Line::socket) wiring[line_descriptor] = line.theirs;
    if (launch.line == Line::stdio_terminal) wiring = {line.theirs, line.theirs, errors.theirs, -1};
    pid_ = start(launch, wiring);
    // While we held these copies, our ends would never see the program close its own.
    for (const Ends& ends : {console, line, errors}) close(ends.theirs);

    sysop_ = std::make_unique<Peer>(*this, console.ours, Terminal::sysop, launch.rows);
    caller_ = std::make_unique<Peer>(*this, line.ours, Terminal::caller, launch.rows);
    errors_ = std::make_unique<Peer>(*this, errors.ours, Terminal::sysop, launch.rows);
}

Program::~Program() {
    if (!running()) return;
    kill(pid_, SIGKILL);
    // The pid is killed first by itself, since the group does not exist until the child has called
    // setsid.
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

int Program::finish() {
    errors_->wait_until([&] { return !running(); }, "the program's end");
    // Collects what was still in the buffers when the program ended.
    while (listen(0ms)) {
    }
    if (exit_code_ == sanitizer_exit_code) throw std::runtime_error(last_words());
    return *exit_code_;
}

bool Program::running() {
    if (!exit_code_) exit_code_ = exit_code_of(pid_);
    return !exit_code_;
}

void Program::signal(int number) const {
    kill(pid_, number);
}

bool Program::listen(std::chrono::milliseconds patience) {
    const std::array peers{sysop_.get(), caller_.get(), errors_.get()};
    // With every peer closed poll could only sleep, so the nap is cut short to notice the exit
    // soon.
    if (std::ranges::none_of(peers, &Peer::listening)) patience = std::min(patience, last_moment);
    std::vector<pollfd> watched;
    for (const Peer* peer : peers) {
        // poll skips a negative descriptor. An ended peer would otherwise be readable for ever,
        // and finish() would never stop draining.
        watched.push_back({peer->listening() ? peer->descriptor_ : -1, POLLIN, 0});
    }
    // True also when a peer merely closed; a poll cut short by a signal counts as nothing.
    if (poll(watched.data(), watched.size(), static_cast<int>(patience.count())) <= 0) return false;
    for (std::size_t i = 0; i < peers.size(); ++i) {
        if (watched[i].revents != 0) peers.at(i)->receive();
    }
    return true;
}

std::string Program::last_words() {
    std::string words = running() ? "still running" : "exit code " + std::to_string(*exit_code_);
    if (!caller_->received().empty()) words += "\n--- the caller sees\n" + caller_->screen().text();
    if (!sysop_->received().empty()) words += "\n--- the sysop sees\n" + sysop_->screen().text();
    return words + "\n--- standard error\n" + errors();
}

std::string output_of(const std::vector<std::string>& command,
                      const std::filesystem::path& directory) {
    // The Java runtime under the host's lha keeps data in the host's /tmp, whatever TMPDIR says,
    // unless it is told not to, as the door's own tools tell it.
    Program tool({.command = command,
                  .directory = directory,
                  .environment = {"JAVA_TOOL_OPTIONS=-XX:-UsePerfData"}});
    if (tool.finish() != 0) throw std::runtime_error(command.at(0) + " failed: " + tool.errors());
    // Without a console the tool's standard output still goes to the sysop's peer.
    return tool.sysop().received();
}

}  // namespace test
