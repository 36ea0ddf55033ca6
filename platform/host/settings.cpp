#include "platform/host/settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace host {

void refuse_setting(std::string_view name, std::string_view reason) {
    const std::string variable(name);
    const char* const value = std::getenv(variable.c_str());
    std::fprintf(stderr, "%s=%s: %.*s\n", variable.c_str(), value ? value : "",
                 static_cast<int>(reason.size()), reason.data());
    std::exit(EXIT_FAILURE);
}

}  // namespace host
