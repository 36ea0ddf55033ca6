// NAME.screen becomes NAME.SCR with colours and NAME.BBS without; the screen of a field,
// TABLE.7.screen, becomes TABLEG.7 and TABLE.7. The source is UTF-8 with marks such as {yellow}.
#pragma once

#include "platform/dos/path.h"

namespace board {

// Into the current directory.
void make_screens(const dos::PathParts& source);

}  // namespace board
