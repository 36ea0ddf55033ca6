// A call that uses all that a door file says about the caller.
#pragma once

#include "bench/fuzz/harness/keys.h"
#include "tests/support/board.h"

namespace fuzz {

// A table whose fields are filled from those details.
void serve_caller_details(const test::Board& board);

// For the sysop to type, since the file may leave the call without a line.
Keys caller_details_tour();

}  // namespace fuzz
