#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/host/line.h"
#include "platform/host/settings.h"

namespace host {
namespace {

constexpr std::string_view descriptor_prefix = "fd:";
constexpr char expected_forms[] = "expected stdio, fd:N or the path of a serial device";

[[noreturn]] void refuse(const char* reason) {
    refuse_setting(line_variable, reason);
}

int parse_descriptor(std::string_view text) {
    int descriptor = -1;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, descriptor);
    if (error != std::errc{} || stop != end || descriptor < 0) refuse(expected_forms);
    return descriptor;
}

LineDescriptors parse_descriptors(std::string_view text) {
    const std::size_t comma = text.find(',');
    const int input = parse_descriptor(text.substr(0, comma));
    return {input, comma == text.npos ? input : parse_descriptor(text.substr(comma + 1))};
}

int access_mode(int descriptor) {
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0) refuse("the descriptor is not open");
    return flags & O_ACCMODE;
}

LineDescriptors inherited(LineDescriptors line) {
    if (access_mode(line.input) == O_WRONLY) refuse("the descriptor cannot be read");
    if (access_mode(line.output) == O_RDONLY) refuse("the descriptor cannot be written");
    return line;
}

// Without O_NONBLOCK the open would wait for a carrier.
LineDescriptors open_device(const char* path) {
    const int device = open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0) refuse(std::strerror(errno));
    if (!isatty(device)) refuse("not a serial device");
    fcntl(device, F_SETFL, 0);
    return {device, device};
}

}  // namespace

std::optional<LineDescriptors> open_line_setting() {
    const char* const value = std::getenv(line_variable);
    const std::string_view setting = value ? value : "";
    if (setting.empty()) return std::nullopt;
    if (setting == "stdio") return inherited({STDIN_FILENO, STDOUT_FILENO});
    if (setting.starts_with(descriptor_prefix)) {
        return inherited(parse_descriptors(setting.substr(descriptor_prefix.size())));
    }
    if (setting.find('/') == setting.npos) refuse(expected_forms);
    return open_device(value);
}

}  // namespace host
