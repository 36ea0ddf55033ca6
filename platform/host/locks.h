// Locks on ranges of a file. They belong to the open file, not to the process, and end with it.
#pragma once

#include <chrono>
#include <cstdint>

namespace host {

enum class LockKind { none, shared, exclusive };

// Replaces what this descriptor holds on the range, or else leaves that as it was; `last_error` is
// `resource_unavailable_try_again` when somebody else stood in the way. The wait is a sleep in the
// host's queue for the range.
bool set_lock(int descriptor, std::int64_t offset, std::int64_t length, LockKind kind,
              std::chrono::milliseconds patience = {});

// Whether somebody else holds an exclusive lock on any of the range.
bool is_locked_exclusively(int descriptor, std::int64_t offset, std::int64_t length);

}  // namespace host
