// DSZ.EXE, over lrzsz. The port number says nothing: there is one line.
#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/dos/file.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"
#include "tools/host_program.h"
#include "tools/relay.h"
#include "tools/staging.h"
#include "tools/tool.h"
#include "tools/uploads.h"

namespace tools {
namespace {

constexpr std::string_view package = "lrzsz";
constexpr std::string_view programs[] = {"sz", "sb", "sx", "rz", "rb", "rx"};
constexpr std::size_t max_list_size = 1024 * 1024;

// The receiver's exit code when it has given up in good order, and removed the unfinished file.
constexpr int receiver_gave_up = 128;

struct Request {
    std::string_view program;
    bool long_blocks = false;
    std::string name;
};

std::optional<Request> parse(Arguments arguments) {
    const bool long_blocks = arguments.size() == 5 && arguments[3] == "-k";
    if ((arguments.size() != 4 && !long_blocks) || arguments[0] != "port") return std::nullopt;
    const auto* program = std::ranges::find(programs, arguments[2]);
    if (program == std::end(programs) || arguments.back().empty()) return std::nullopt;
    return Request{*program, long_blocks, arguments.back()};
}

int transfer(const Request& request, std::vector<std::string> arguments,
             const std::string& directory, const Listener& listener = {}) {
    const auto command = command_for({request.program, package}, std::move(arguments), directory);
    return command ? run_on_line(*command, listener) : exit_cut_off;
}

std::optional<std::vector<std::string>> names_to_send(const std::string& argument) {
    if (!argument.starts_with('@') || dos::File(argument)) return std::vector{argument};
    dos::File list(argument.substr(1));
    const auto text = list ? list.read_up_to(max_list_size) : std::nullopt;
    if (!text) return std::nullopt;

    std::vector<std::string> names;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const std::string_view name = dos::trim_right(dos::trim_right_char(line, '\r'));
        if (!name.empty()) names.emplace_back(name);
    }
    return names;
}

// A file that is missing does not hold up the others. Absolute paths cannot be taken for options,
// and the receiver is told only their last piece.
int send(const Request& request) {
    const auto names = names_to_send(request.name);
    if (!names) return complain_about(request.name);

    int result = exit_done;
    std::vector<std::string> arguments;
    for (const std::string& name : *names) {
        const auto path = dos::host_path(name);
        if (path && dos::File(name)) {
            arguments.push_back(*path);
        } else {
            result = complain_about(name);
        }
    }
    if (arguments.empty()) return complain("There is nothing to send.");
    if (request.program == "sx" && arguments.size() > 1) {
        result = complain("XMODEM carries one file; the others are left out.");
        arguments.resize(1);
    }
    if (request.long_blocks) arguments.insert(arguments.begin(), "--1k");
    return transfer(request, arguments, "") == exit_done ? result : exit_failed;
}

// Left in its restricted mode, the receiver runs no commands. It is told to drop the directories of
// a name as well: it would write nowhere else in any case, but it looks at the file that a name
// leads to before it refuses, and then gives up the whole batch. Should it still find a name taken,
// because a finished file could not be moved away, it gives the new one a name of its own. A
// receiver that dies leaves the file that it was writing as it was, so only those before it count.
int receive_batch(const Request& request) {
    const Staging staging(dos::join_path(request.name, "UPLOAD"));
    const Arrivals::Protocol protocol =
        request.program == "rz" ? Arrivals::Protocol::zmodem : Arrivals::Protocol::ymodem;
    Arrivals arrivals(staging, protocol);
    if (!arrivals) return complain_about(request.name);

    const int code = transfer(request, {"--binary", "--keep-uppercase", "--junk-path", "--rename"},
                              arrivals.incoming(),
                              [&arrivals](std::string_view words) { arrivals.hear(words); });
    const bool tidied_up = code == exit_done || code == receiver_gave_up;
    const bool landed = arrivals.land(request.name, tidied_up);
    return landed && code == exit_done ? exit_done : exit_failed;
}

// Every sender knows checksums, but one with long blocks expects to be asked for a CRC.
int receive_one(const Request& request) {
    Destination destination(request.name);
    if (!destination) return complain_about(request.name);
    if (destination.has_content()) return complain(request.name + " is there already.");
    const Staging staging(request.name);
    if (!staging) return complain_about(request.name);

    const std::string staged_name = "upload";
    std::vector<std::string> arguments = {"--binary", staged_name};
    if (request.long_blocks) arguments.insert(arguments.begin(), "--with-crc");
    if (transfer(request, arguments, staging.path()) != exit_done) return exit_failed;
    return destination.replace_with(staging.path(staged_name)) ? exit_done
                                                               : complain_about(request.name);
}

}  // namespace

int run_dsz(Arguments arguments) {
    const auto request = parse(arguments);
    if (!request) return complain("Usage: DSZ.EXE port N sz|sb|sx|rz|rb|rx [-k] NAME");
    if (request->program.starts_with('s')) return send(*request);
    return request->program == "rx" ? receive_one(*request) : receive_batch(*request);
}

}  // namespace tools
