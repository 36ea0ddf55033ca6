// The keys of the browser's command prompt.
#pragma once

namespace door {

enum class Next { redraw, leave };

// Waits for one command and carries it out.
Next obey_command();

}  // namespace door
