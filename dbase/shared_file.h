// Inside the kit: a table or memo file as many nodes share it.
//
// There are two kinds of lock. Both belong to the handle, not to the process, and the host lets go
// of both when a process dies.
//
//   The claim   Every open handle holds its sharing mode. Whoever means to replace the file (a
//               pack, `dcreate`, `tcreate`) first denies all, which fails at once if anybody else
//               has it open. An open waits for such a claim to end, and then opens the new file.
//   The turn    One region lock on the first byte stands for the whole file: shared for a read,
//               exclusive for a write, and held only during the one operation. `dlock` takes the
//               same lock for longer, and the handle's operations then run inside it.
//
// Only under `dlock` does anybody wait for one turn while holding another, and every wait ends in
// an error after some seconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dbase/table.h"
#include "platform/dos/file.h"

namespace dbase {

// A pack reads and writes in pieces of about this size. The host takes much longer to store, and
// later to free, a file that was written in small ones.
inline constexpr std::size_t chunk_size = 1024 * 1024;

class SharedFile {
public:
    kit_status open(std::string_view name, open_mode mode);

    // Absolute and free of links: the same for every handle of a file, in any current directory.
    const std::string& path() const { return path_; }
    open_mode mode() const { return mode_; }

    // Fills `bytes` with `count` bytes, or with fewer at the end of the file.
    kit_status read(std::int64_t offset, std::size_t count, std::string& bytes);
    kit_status write(std::int64_t offset, std::string_view bytes);
    kit_status length(std::int64_t& length) const;
    kit_status cut(std::int64_t length);

    // Puts on the disk what this handle has written since it last did so.
    kit_status commit();
    void start_commit() { file_.start_commit(); }

    // The turn, for longer than one operation. Locking twice is locking once.
    kit_status lock();
    void unlock();
    bool locked() const { return locked_; }

    // Does the work during a turn of that kind.
    kit_status in_turn(dos::Lock kind, auto work) {
        if (kind == dos::Lock::exclusive && read_only()) return error_read_only;
        if (locked_) return work();
        if (const kit_status status = take_turn(kind); failed(status)) return status;
        const kit_status status = work();
        end_turn();
        return status;
    }

    // Does the work while nobody else has the file open, or can open it.
    kit_status alone(auto work) {
        if (const kit_status status = claim(); failed(status)) return status;
        const kit_status status = work();
        end_claim();
        return status;
    }

    // Goes on with the file that has taken this one's place. Only while `alone`.
    void continue_with(dos::File successor);

private:
    bool read_only() const { return mode_ & open_read_only; }
    dos::Sharing sharing() const;
    kit_status take_turn(dos::Lock kind);
    void end_turn();
    kit_status claim();
    void end_claim();

    dos::File file_;
    std::string path_;
    open_mode mode_ = 0;
    bool locked_ = false;
    bool written_ = false;
};

}  // namespace dbase
