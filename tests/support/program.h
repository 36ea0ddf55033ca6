// Running a real program as a sysop or a board would, and talking to it.
//
// A wait that runs out throws, which fails the test and shows the screen as it then stood.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/screen.h"

namespace test {

enum class Console {
    none,      // no input; the output is kept
    pipes,     // input and output are redirected
    terminal,  // a pseudo-terminal
};

enum class Line {
    none,
    socket,          // KIVVEX_LINE=fd:3
    stdio_terminal,  // KIVVEX_LINE=stdio on a pseudo-terminal; there is no console then
};

struct Launch {
    std::vector<std::string> command;
    std::filesystem::path directory = ".";
    std::vector<std::string> environment = {};  // NAME=value, besides the test's own
    Console console = Console::none;
    Line line = Line::none;
    int rows = 25;
};

inline constexpr int killed_by_signal = 128;

class Program;

// Somebody at the far end of a program's console or line.
class Peer {
public:
    Peer(Program& program, int descriptor, Terminal kind, int rows);
    ~Peer();

    Peer& send(std::string_view bytes);

    // Waits for a text that comes after the one last expected; escape sequences are left out of it.
    Peer& expect(std::string_view text);
    Peer& answer(std::string_view question, std::string_view keys) {
        return expect(question).send(keys);
    }

    // Waits for a text at the end of a flood, and keeps none of the bytes that it reads.
    Peer& skip_to(std::string_view text);

    // The sysop's screen is painted in changes, so there only the screen can be waited for.
    Peer& expect_on_screen(std::string_view text);
    Peer& wait_until(const std::function<bool()>& condition, std::string_view what);

    // Waits until nothing has arrived for a while.
    Peer& settle();

    // Connects another program, such as `rz`, until that ends, and gives its exit code. What
    // arrives meanwhile is kept here too, so the program cannot swallow the text that follows.
    int hand_to(const std::vector<std::string>& command, const std::filesystem::path& directory);

    void end_input();  // the far end can still be heard
    void hang_up();

    const std::string& received() const { return received_; }
    const std::string& text() const { return text_; }  // the same without escape sequences
    const Screen& screen();
    int descriptor() const { return descriptor_; }

private:
    friend class Program;
    bool listening() const { return descriptor_ >= 0 && !ended_; }
    void receive();

    Program& program_;
    int descriptor_;
    bool ended_ = false;
    std::string received_;
    std::string text_;
    bool in_sequence_ = false;
    std::size_t expected_up_to_ = 0;
    Screen screen_;
    std::size_t shown_up_to_ = 0;
};

// Killed, with its children, if it is still running when this goes away.
class Program {
public:
    explicit Program(const Launch& launch);
    ~Program();

    Peer& sysop() { return *sysop_; }
    Peer& caller() { return *caller_; }

    // Waits for the end and gives the exit code, or `killed_by_signal` and a signal's number.
    // A sanitizer's report throws.
    int finish();

    bool running();
    void signal(int number) const;
    pid_t pid() const { return pid_; }

    // Standard error, unless that is a terminal.
    const std::string& errors() const { return errors_->received(); }

private:
    friend class Peer;
    bool listen(std::chrono::milliseconds patience);  // whether anything arrived
    std::string last_words();

    pid_t pid_ = -1;
    std::optional<int> exit_code_;
    std::unique_ptr<Peer> sysop_;
    std::unique_ptr<Peer> caller_;
    std::unique_ptr<Peer> errors_;
};

// Runs a tool to its end and gives its output; it throws unless the tool succeeds.
std::string output_of(const std::vector<std::string>& command,
                      const std::filesystem::path& directory = ".");

}  // namespace test
