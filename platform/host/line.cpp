#include "platform/host/line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <vector>

#include "platform/host/descriptor.h"

namespace host {
namespace {

struct FoundModes {
    int descriptor = -1;
    int flags = 0;
    std::optional<termios> terminal;
};

struct Line {
    std::optional<LineDescriptors> ends;
    std::vector<FoundModes> found_modes;  // the latest first, as both ends may be one terminal
    bool is_socket = false;
    bool has_modem_lines = false;
    bool exhausted = false;
    bool broken = false;  // output can no longer be delivered
} line;

bool is_socket(int descriptor) {
    struct stat status;
    return fstat(descriptor, &status) == 0 && S_ISSOCK(status.st_mode);
}

std::optional<int> modem_lines() {
    int bits = 0;
    if (ioctl(line.ends->input, TIOCMGET, &bits) != 0) return std::nullopt;
    return bits;
}

// Speed, format and handshake stay as the board set them. CLOCAL keeps the device usable after the
// carrier has gone, when the modem still gets a command.
termios raw_modes(const termios& found) {
    termios modes = found;
    cfmakeraw(&modes);
    modes.c_iflag &= ~static_cast<tcflag_t>(IXOFF);
    modes.c_cflag = found.c_cflag | CLOCAL | CREAD;
    return modes;
}

void take_end(int descriptor) {
    FoundModes found = {descriptor, fcntl(descriptor, F_GETFL), std::nullopt};
    fcntl(descriptor, F_SETFL, found.flags & ~O_NONBLOCK);
    if (descriptor > STDERR_FILENO) fcntl(descriptor, F_SETFD, FD_CLOEXEC);
    if (termios modes; tcgetattr(descriptor, &modes) == 0) {
        found.terminal = modes;
        modes = raw_modes(modes);
        tcsetattr(descriptor, TCSANOW, &modes);
    }
    line.found_modes.insert(line.found_modes.begin(), found);
}

bool input_waiting() {
    int count = 0;
    return ioctl(line.ends->input, FIONREAD, &count) == 0 && count > 0;
}

// Notices a far end that has gone while nobody was reading or writing.
void probe_far_end() {
    pollfd ends[] = {{line.ends->input, POLLRDHUP, 0}, {line.ends->output, 0, 0}};
    if (poll(ends, std::size(ends), 0) <= 0) return;
    const auto& [input, output] = ends;
    if (input.revents != 0 && !input_waiting()) line.exhausted = true;
    if (input.revents == 0 && output.revents != 0) line.broken = true;
}

LineStatus device_status() {
    const int bits = modem_lines().value_or(TIOCM_CTS);
    return {.carrier = (bits & TIOCM_CD) != 0,
            .clear_to_send = (bits & TIOCM_CTS) != 0,
            .data_set_ready = (bits & TIOCM_DSR) != 0,
            .exhausted = line.exhausted};
}

}  // namespace

void take_line() {
    line.ends = open_line_setting();
    if (!line.ends) return;
    take_end(line.ends->input);
    take_end(line.ends->output);
    line.is_socket = is_socket(line.ends->input) && is_socket(line.ends->output);
    line.has_modem_lines = isatty(line.ends->input) && modem_lines();
}

void give_back_line() {
    for (const FoundModes& found : line.found_modes) {
        fcntl(found.descriptor, F_SETFL, found.flags);
        if (found.terminal) tcsetattr(found.descriptor, TCSANOW, &*found.terminal);
    }
    line = {};
}

std::optional<LineDescriptors> line_descriptors() {
    return line.ends;
}

LineStatus line_status() {
    if (!line.ends) return {};
    if (line.has_modem_lines) return device_status();
    probe_far_end();
    return {.carrier = !line.broken, .exhausted = line.exhausted};
}

void set_modem_controls(bool data_terminal_ready, bool request_to_send) {
    if (!line.has_modem_lines) return;
    const int dtr = TIOCM_DTR;
    const int rts = TIOCM_RTS;
    ioctl(line.ends->output, data_terminal_ready ? TIOCMBIS : TIOCMBIC, &dtr);
    ioctl(line.ends->output, request_to_send ? TIOCMBIS : TIOCMBIC, &rts);
}

std::size_t read_line(std::span<char> buffer) {
    if (!line.ends) return 0;
    const auto count = (line.is_socket ? receive_some : read_some)(line.ends->input, buffer);
    if (!count) line.exhausted = true;
    return count.value_or(0);
}

std::size_t write_line(std::string_view bytes) {
    if (!line.ends || line.broken) return bytes.size();
    const auto count = (line.is_socket ? send_some : write_some)(line.ends->output, bytes);
    if (!count) line.broken = true;
    return count.value_or(bytes.size());
}

}  // namespace host
