#include "platform/dos/program.h"

#include <array>

#include "platform/dos/drives.h"
#include "platform/dos/error.h"
#include "platform/dos/path.h"
#include "platform/dos/standard_output.h"
#include "platform/host/clock.h"
#include "platform/host/descriptor.h"
#include "platform/host/process.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"

namespace dos {
namespace {

constexpr std::size_t output_chunk_size = 4096;

// After the program's end. What it left running may go on printing for ever.
constexpr int max_last_chunks = 16;

// Passes Ctrl-Break on to a program. A short job is left to finish, and an archiver that goes on
// regardless gets time to put an upload away.
class BreakRelay {
public:
    void tend(host::Child& child) {
        if (!pc::break_requested() || host::monotonic_time() < next_step_) return;
        asked_ ? child.kill() : child.hang_up();
        asked_ = true;
        next_step_ = host::monotonic_time() + time_to_obey;
    }

private:
    static constexpr std::chrono::seconds head_start{1};
    static constexpr std::chrono::seconds time_to_obey{20};

    host::Duration next_step_ = host::monotonic_time() + head_start;
    bool asked_ = false;
};

std::optional<host::Command> command_for(std::string_view name) {
    const bool bare_name = split_path(name).file_name() == name;
    const auto program = bare_name ? find_program(name) : host_path(name);
    if (!program) return std::nullopt;
    return host::Command{.program = *program, .environment = drive_environment()};
}

// Gives the number of bytes shown, or nothing once the program has closed its output.
std::optional<std::size_t> show_output(const host::Channel& output) {
    std::array<char, output_chunk_size> chunk;
    const auto count = host::receive_some(output.ours(), chunk);
    if (count) write_text({chunk.data(), *count});
    return count;
}

int await(host::Child& child, const host::Channel* output) {
    BreakRelay break_relay;
    while (!child.exit_code()) {
        if (output && !show_output(*output)) output = nullptr;
        pc::wait_for_interrupt_or(output ? output->ours() : child.end_descriptor());
        break_relay.tend(child);
    }
    for (int chunk = 0; output && chunk < max_last_chunks; ++chunk) {
        if (show_output(*output).value_or(0) == 0) break;
    }
    return child.wait();
}

int not_started() {
    take_host_error();
    return program_not_started;
}

}  // namespace

int run_program(std::string_view name, const std::vector<std::string>& arguments) {
    auto command = command_for(name);
    if (!command) return program_not_started;
    host::Channel output;
    if (!output) return not_started();

    const pc::LineLoan loan;
    command->arguments = arguments;
    command->output = command->errors = output.theirs();
    command->line = host::line_descriptors();
    host::Child child(*command);
    if (!child) return not_started();
    output.release_theirs();
    return await(child, &output);
}

int run_interactive(std::string_view name) {
    // Without a sysop's terminal our standard streams may be the caller's line.
    if (!pc::screen_visible() || !pc::keyboard::attached()) {
        fail(Error::access_denied);
        return program_not_started;
    }
    auto command = command_for(name);
    if (!command) return program_not_started;

    const pc::TerminalLoan loan;
    command->input = host::own_input;
    command->interactive = true;
    host::Child child(*command);
    return child ? await(child, nullptr) : not_started();
}

}  // namespace dos
