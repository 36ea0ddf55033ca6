// Marking the current record deleted, recalling it, and removing the marked records for good.
#pragma once

namespace manager {

void delete_command();
void recall_command();

// Asks first. Once the pack is tried the program ends, with the status of a failure as exit code.
void pack_command();

}  // namespace manager
