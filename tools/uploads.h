// Moving what a caller has sent from the staging directory into the work directory.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/staging.h"

namespace tools {

// A batch receiver at work in `incoming()`. Each file that it has finished is moved out of its way
// as soon as it asks the sender for the next one. A second file of the same name would otherwise
// meet the first, and be skipped, or bring the receiver down with the whole batch.
class Arrivals {
public:
    enum class Protocol { zmodem, ymodem };

    Arrivals(const Staging& staging, Protocol protocol);

    explicit operator bool() const { return ready_; }
    std::string incoming() const { return staging_.path("incoming"); }

    // What the receiver says to the sender, heard before the sender hears it. Until the answer
    // comes, the receiver waits and its directory stays as it is.
    void hear(std::string_view words);

    // Every file that arrived whole goes into the DOS directory in the order in which it came: onto
    // the empty file that reserves its name, or else under a plain name. That name gets a number if
    // a file with content has it, since the sender has been told that the upload arrived. What the
    // receiver still holds is whole only if it has `tidied_up`: ended well, or removed the one file
    // that it had only part of.
    bool land(const std::string& directory, bool tidied_up);

private:
    struct Arrival {
        std::string path;
        std::string name;  // as the receiver wrote it
    };

    void hear_zmodem(std::string_view words);
    void hear_ymodem(std::string_view words);
    std::set<std::string> waiting() const;
    bool take_finished(const std::set<std::string>& names);

    const Staging& staging_;
    Protocol protocol_;
    bool ready_ = false;
    std::vector<Arrival> finished_;

    // ZMODEM: the last bytes heard, for a header that comes in two pieces.
    std::string heard_;

    // YMODEM: the receiver's files when it last asked for a block, and whether it has acknowledged
    // one since.
    std::set<std::string> at_last_request_;
    bool acknowledged_ = false;
};

}  // namespace tools
