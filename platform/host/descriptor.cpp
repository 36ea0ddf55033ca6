#include "platform/host/descriptor.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace host {
namespace {

// The flag is shared with whoever gave us the descriptor, and with our children. It is set for one
// call only, so that they never meet it, even if we are killed.
class NonBlocking {
public:
    explicit NonBlocking(int descriptor)
        : descriptor_(descriptor), flags_(fcntl(descriptor, F_GETFL)) {
        fcntl(descriptor_, F_SETFL, flags_ | O_NONBLOCK);
    }
    ~NonBlocking() { fcntl(descriptor_, F_SETFL, flags_); }
    NonBlocking(const NonBlocking&) = delete;
    NonBlocking& operator=(const NonBlocking&) = delete;

private:
    int descriptor_;
    int flags_;
};

std::optional<std::size_t> bytes_moved(ssize_t result) {
    if (result > 0) return static_cast<std::size_t>(result);
    if (result < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    return std::nullopt;
}

// The device itself, also when it was opened as /dev/tty.
std::optional<unsigned> terminal_device(int descriptor) {
    unsigned device = 0;
    if (!isatty(descriptor) || ioctl(descriptor, TIOCGDEV, &device) != 0) return std::nullopt;
    return device;
}

}  // namespace

void fill_standard_descriptors() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(descriptor, F_GETFD) < 0) open("/dev/null", O_RDWR);
    }
}

bool same_channel(int first, int second) {
    if (const auto device = terminal_device(first)) return device == terminal_device(second);
    struct stat one, other;
    return fstat(first, &one) == 0 && fstat(second, &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

std::optional<std::size_t> read_some(int descriptor, std::span<char> buffer) {
    const NonBlocking for_this_call(descriptor);
    return bytes_moved(read(descriptor, buffer.data(), buffer.size()));
}

std::optional<std::size_t> write_some(int descriptor, std::string_view bytes) {
    const NonBlocking for_this_call(descriptor);
    return bytes_moved(write(descriptor, bytes.data(), bytes.size()));
}

std::optional<std::size_t> receive_some(int socket, std::span<char> buffer) {
    return bytes_moved(recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT));
}

std::optional<std::size_t> send_some(int socket, std::string_view bytes) {
    return bytes_moved(send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT));
}

}  // namespace host
