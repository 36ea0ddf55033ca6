// Inside the kit: the records that a scan is about to ask for.
//
// A system call for each record would make a search twenty times slower, so a run of reads in order
// gets ever larger pieces of the file, each read in one turn. A piece answers only for the very
// next record and only for a few milliseconds, and its table drops it whenever anything else is
// done. So whoever pauses, jumps, writes or locks sees what the file holds now.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "dbase/status.h"
#include "platform/host/clock.h"

namespace dbase {

class ReadAhead {
public:
    // Whether the read carries on the run, without a pause.
    bool continues_with(std::int64_t record) const {
        return record == next_record_ && host::rough_time() < deadline_;
    }

    bool used_up() const { return used_ == piece_.size(); }

    // Reads the next piece, from that record on, by `read(count, piece)`. It is twice as large as
    // the last one, or a single record at the start of a run.
    kit_status fill(std::int64_t record, std::size_t record_length, auto read) {
        const std::size_t wanted = std::clamp(2 * piece_.size(), record_length, largest_piece);
        const kit_status status = read(wanted / record_length, piece_);
        used_ = 0;
        next_record_ = record;
        deadline_ = host::rough_time() + lifetime;
        if (failed(status)) drop();
        return status;
    }

    // Copies the next record into a buffer of its length.
    void take(std::string& buffer) {
        used_ += piece_.copy(buffer.data(), buffer.size(), used_);
        ++next_record_;
    }

    void drop() {
        piece_.clear();
        used_ = 0;
    }

private:
    static constexpr std::chrono::milliseconds lifetime{5};
    static constexpr std::size_t largest_piece = 64 * 1024;

    std::string piece_;
    std::size_t used_ = 0;
    std::int64_t next_record_ = 0;
    host::Duration deadline_{};
};

}  // namespace dbase
