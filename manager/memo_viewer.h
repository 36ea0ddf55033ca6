// Paging through a whole memo.
#pragma once

namespace manager {

// Asks for a field of the current record and shows its memo; without one it shows nothing.
void memo_viewer();

}  // namespace manager
