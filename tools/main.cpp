#include <vector>

#include "platform/dos/path.h"
#include "platform/dos/text.h"
#include "platform/host/descriptor.h"
#include "platform/host/signals.h"
#include "tools/tool.h"

int main(int argc, char* argv[]) {
    if (argc < 1) return tools::exit_failed;
    host::fill_standard_descriptors();

    // A signal ends a transfer in good order. Packing and copying are finished regardless: the
    // caller who has just hung up still wants the upload kept.
    host::catch_signals();

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return tools::run_tool(dos::to_upper(dos::split_path(argv[0]).file_name()), arguments);
}
