#include "platform/dos/system.h"

#include <cstdlib>

namespace dos {

DateTime now() {
    return host::local_time();
}

std::optional<std::string> environment_variable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return value;
}

}  // namespace dos
