// The screen that lists the work screen's keys.
#pragma once

namespace manager {

void help_command();

}  // namespace manager
