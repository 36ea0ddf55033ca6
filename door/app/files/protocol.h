// The caller's file transfer protocol.
#pragma once

#include "door/app/screen/prompt_names.h"

namespace door {

struct Protocol {
    char letter;
    Prompt offer;
    Prompt name;
    const char* send_command;
    const char* receive_command;
    bool long_blocks;
    bool carries_names;
};

// The one that the caller's protocol letter stands for, in either case. Null when there is none.
const Protocol* callers_protocol();

enum class AskedFrom { main_menu, transfer };

// Asks until the caller names a protocol, and makes it the caller's.
void select_protocol(AskedFrom from);

}  // namespace door
