// Inside the kit: which blocks of a memo file outlive a pack, and where each of them goes.
//
// The blocks keep their order, so a block's new number is the count of kept blocks up to it. That
// takes little more than a bit for each block, and records that share a memo go on sharing it.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "dbase/memo_file.h"

namespace dbase {

class MemoMap {
public:
    explicit MemoMap(std::int64_t block_count);

    // First every block that a record refers to is noted; then `survey` reads the file, once, to
    // find how far each of those memos reaches. One that is not whole is not kept.
    void note_reference(std::int64_t block);
    kit_status survey(MemoFile& memos);

    // Whether some record refers to a memo that is not in the file at all.
    bool has_lost_memos() const { return has_lost_memos_; }

    // Whether some record refers to a memo that holds text but breaks off, which a pack must not
    // let go. Each block of that text is marked, since a record may refer to any of them.
    bool has_damaged_memos() const { return has_damaged_memos_; }
    bool is_damaged(std::int64_t block) const;

    bool keeps(std::int64_t block) const;
    std::int64_t new_number(std::int64_t kept_block) const;

    // The kept blocks below `first_gap` are where they belong already.
    std::int64_t first_gap() const;
    std::int64_t old_end() const { return block_count_; }
    std::int64_t new_end() const { return new_end_; }

private:
    static constexpr std::int64_t group_size = 512;

    using Bits = std::bitset<group_size>;

    struct Group {
        Bits kept;
        Bits damaged;
        std::int64_t kept_before = 0;
    };

    void set(Bits Group::*bits, std::int64_t first, std::int64_t last, bool value);
    void count_kept();

    std::int64_t block_count_;
    std::vector<Group> groups_;
    std::int64_t new_end_ = 1;
    bool has_lost_memos_ = false;
    bool has_damaged_memos_ = false;
};

}  // namespace dbase
