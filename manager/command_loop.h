// The work screen: a page, the prompt, one command, and the next page.
#pragma once

namespace manager {

[[noreturn]] void command_loop();

}  // namespace manager
