#include "tools/uploads.h"

#include <algorithm>

#include "platform/dos/error.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"
#include "platform/host/files.h"
#include "tools/names.h"
#include "tools/staging.h"
#include "tools/tool.h"

namespace tools {
namespace {

constexpr int max_namesakes = 999;
constexpr std::string_view finished_directory = "finished";

// A ZMODEM receiver says ZRINIT, a hex header, whenever it is ready for a file: at the start, and
// after each file that it has closed or skipped.
constexpr std::string_view zmodem_ready =
    "\x18"
    "B01";

// A YMODEM receiver asks for a block with C twice for each file: for the block that names the file,
// and, once it has acknowledged that and opened the file, for the first block of data. Having
// acknowledged the end of a file, it asks for the next name. So at a C that follows an
// acknowledgement, the files that were there at the C before are finished. A C that is only
// repeated, because the sender is slow, follows none.
constexpr char ymodem_request = 'C';
constexpr char ymodem_acknowledgement = '\x06';

bool land_as(const std::string& staged, const std::string& directory, const std::string& name) {
    Destination destination(dos::join_path(directory, name));
    return destination && !destination.has_content() && destination.replace_with(staged);
}

// The sender's name is only compared here; the name that is used comes from the directory.
bool land_on_reservation(const std::string& staged, std::string_view sent_name,
                         const std::string& directory) {
    return std::ranges::any_of(dos::find(dos::join_path(directory, "*.*")), [&](const auto& name) {
        return dos::equal_ignoring_case(name, sent_name) && land_as(staged, directory, name);
    });
}

bool land_file(const std::string& staged, std::string_view sent_name,
               const std::string& directory) {
    const std::string name = plain_name(sent_name);
    if (land_on_reservation(staged, sent_name, directory) || land_as(staged, directory, name)) {
        return true;
    }
    for (int number = 1; number <= max_namesakes; ++number) {
        if (land_as(staged, directory, numbered_name(name, number))) return true;
    }
    complain_about(name);
    return false;
}

}  // namespace

Arrivals::Arrivals(const Staging& staging, Protocol protocol)
    : staging_(staging), protocol_(protocol) {
    ready_ = staging && dos::checked(host::make_directory(incoming()) &&
                                     host::make_directory(staging.path(finished_directory)));
}

void Arrivals::hear(std::string_view words) {
    protocol_ == Protocol::zmodem ? hear_zmodem(words) : hear_ymodem(words);
}

void Arrivals::hear_zmodem(std::string_view words) {
    heard_.append(words);
    if (dos::contains(heard_, zmodem_ready)) take_finished(waiting());
    heard_.erase(0, heard_.size() - std::min(heard_.size(), zmodem_ready.size() - 1));
}

void Arrivals::hear_ymodem(std::string_view words) {
    for (const char byte : words) {
        if (byte == ymodem_acknowledgement) acknowledged_ = true;
        if (byte != ymodem_request) continue;
        if (acknowledged_) take_finished(at_last_request_);
        at_last_request_ = waiting();
        acknowledged_ = false;
    }
}

std::set<std::string> Arrivals::waiting() const {
    const std::vector<std::string> names = host::list_directory(incoming());
    return {names.begin(), names.end()};
}

// One that cannot be moved stays where it is, and the receiver gives a namesake a name of its own.
bool Arrivals::take_finished(const std::set<std::string>& names) {
    bool all_taken = true;
    for (const std::string& name : names) {
        const std::string path =
            staging_.path(finished_directory) + '/' + std::to_string(finished_.size());
        const bool taken = dos::checked(host::replace_file(incoming() + '/' + name, path));
        if (taken) finished_.push_back({path, name});
        all_taken &= taken;
    }
    return all_taken;
}

bool Arrivals::land(const std::string& directory, bool tidied_up) {
    bool all_landed = !tidied_up || take_finished(waiting());
    for (const Arrival& arrival : finished_) {
        all_landed &= land_file(arrival.path, arrival.name, directory);
    }
    return all_landed;
}

}  // namespace tools
