#include "platform/host/terminal.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host/descriptor.h"
#include "platform/host/line.h"

namespace host {
namespace {

std::optional<termios> found_modes;

bool is_line(int descriptor) {
    const auto line = line_descriptors();
    return line &&
           (same_channel(descriptor, line->input) || same_channel(descriptor, line->output));
}

termios key_modes(termios modes) {
    modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    modes.c_lflag |= ISIG | NOFLSH;  // Ctrl-C must not throw half a picture away
    modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    return modes;
}

// A shell that was killed has not handed the foreground back.
void reclaim_foreground() {
    const auto handler = signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(STDIN_FILENO, getpgrp());
    signal(SIGTTOU, handler);
}

void write_all(int descriptor, std::string_view bytes) {
    if (bytes.empty() || is_line(descriptor)) return;
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno == EAGAIN) {
            pollfd room = {descriptor, POLLOUT, 0};
            poll(&room, 1, -1);
        } else {
            return;
        }
    }
}

}  // namespace

bool input_is_terminal() {
    return isatty(STDIN_FILENO) && !is_line(STDIN_FILENO);
}

bool output_is_terminal() {
    return isatty(STDOUT_FILENO) && !is_line(STDOUT_FILENO);
}

bool in_background() {
    const pid_t foreground = tcgetpgrp(STDOUT_FILENO);
    return foreground > 0 && foreground != getpgrp();
}

// TCSANOW, here and below, keeps what was typed ahead.
void take_terminal() {
    if (found_modes) {
        reclaim_foreground();
    } else if (termios found; tcgetattr(STDIN_FILENO, &found) == 0) {
        found_modes = found;
    } else {
        return;
    }
    const termios modes = key_modes(*found_modes);
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void give_back_terminal() {
    if (found_modes) tcsetattr(STDIN_FILENO, TCSANOW, &*found_modes);
}

std::optional<TerminalSize> terminal_size() {
    winsize size = {};
    ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
    if (size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
    return TerminalSize{size.ws_row, size.ws_col};
}

std::optional<std::size_t> read_keys(std::span<char> buffer) {
    return read_some(STDIN_FILENO, buffer);
}

std::optional<std::size_t> write_terminal(std::string_view bytes) {
    return write_some(STDOUT_FILENO, bytes);
}

void write_standard_output(std::string_view bytes) {
    write_all(STDOUT_FILENO, bytes);
}

void write_standard_error(std::string_view bytes) {
    write_all(STDERR_FILENO, bytes);
}

}  // namespace host
