// Switching the PC on, and what the layer above needs to know of how it is wired to the host.
#pragma once

#include <string>
#include <string_view>

namespace pc {

enum class Role {
    door,     // has the caller's line; without a terminal it runs unseen and has no keyboard
    utility,  // has no line; takes its keys from standard input, whatever that is
};

// Takes the terminal and the line, and gives both back at exit. Call it before any other exit
// handler is registered, so that theirs is the screen that stays visible.
void power_on(Role role);

// Whether somebody can see the cells: standard output is a terminal, and is not the line.
bool screen_visible();

// Text for a reader who has no screen, as UTF-8 without control codes but the line feed.
void write_plain_output(std::string_view text);
void write_plain_error(std::string_view text);  // nothing, if standard error is the line

// Sends pending output and paints the screen now; for a program about to compute for a long time.
void flush_output();

// As `wait_for_interrupt`, but it also returns when the host descriptor can be read.
void wait_for_interrupt_or(int descriptor);

// While it lives, an interactive program has the real terminal. The screen is repainted after it.
class TerminalLoan {
public:
    TerminalLoan();
    ~TerminalLoan();
    TerminalLoan(const TerminalLoan&) = delete;
    TerminalLoan& operator=(const TerminalLoan&) = delete;
};

// While it lives, another program may use `host::line_descriptors()`: pending output has left, and
// we neither read nor write the line.
class LineLoan {
public:
    LineLoan();
    ~LineLoan();
    LineLoan(const LineLoan&) = delete;
    LineLoan& operator=(const LineLoan&) = delete;
};

}  // namespace pc
