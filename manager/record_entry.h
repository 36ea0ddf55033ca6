// Typing a whole record. One that cannot be written ends the program with the kit's status.
#pragma once

namespace manager {

// Appends a record, which becomes the current one.
void add_command();

// Asks first, then replaces every field of the current record.
void reenter_command();

}  // namespace manager
