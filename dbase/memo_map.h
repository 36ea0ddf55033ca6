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
    // find how far each of those memos reaches. One that is broken is not kept.
    void note_reference(std::int64_t block);
    kit_status survey(MemoFile& memos);

    // Whether some record refers to a memo that is not kept.
    bool has_lost_memos() const { return has_lost_memos_; }

    bool keeps(std::int64_t block) const;
    std::int64_t new_number(std::int64_t kept_block) const;

    // The kept blocks below `first_gap` are where they belong already.
    std::int64_t first_gap() const;
    std::int64_t old_end() const { return block_count_; }
    std::int64_t new_end() const { return new_end_; }

private:
    static constexpr std::int64_t group_size = 512;

    struct Group {
        std::bitset<group_size> kept;
        std::int64_t kept_before = 0;
    };

    void set(std::int64_t first, std::int64_t last, bool kept);
    void count_kept();

    std::int64_t block_count_;
    std::vector<Group> groups_;
    std::int64_t new_end_ = 1;
    bool has_lost_memos_ = false;
};

}  // namespace dbase
