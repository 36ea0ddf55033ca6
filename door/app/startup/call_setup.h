// The application's side of the call's beginning and end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace door {

// Gives the runtime its options and texts. The prompts must be loaded.
void set_runtime_options();

// Sets the name that the screens show and the first name, each cut to its width, and the whole
// name that owns records.
void set_caller_name(std::string_view name);

// Reads the door file, takes the line and learns the caller's name. From here on every way out of
// the program signs off and closes the call. A failure ends the program with its result.
void start_call(const std::optional<std::string>& users_file);

}  // namespace door
