/*
 * Marks one bit for each block a record refers to, then walks the file in rising order to stretch
 * each mark over its whole memo or take it back. Counts kept for each group of 512 blocks then
 * turn a kept block into its new number, so the numbers hold only once `survey` has succeeded.
 */
#include "dbase/memo_map.h"

#include <optional>

#include "dbase/memo_format.h"

namespace dbase {
namespace {

// Gives a file's blocks in rising order, with few reads.
class BlockReader {
public:
    explicit BlockReader(SharedFile& file) : file_(file) {}

    std::optional<std::string_view> read(std::int64_t block) {
        const std::int64_t offset = block * block_size;
        // Only a block past the chunk causes a read, so callers must not go back below `start_`. A
        // refill ends the life of views handed out before.
        if (offset >= start_ + std::ssize(chunk_)) {
            start_ = offset;
            if (failed(file_.read(start_, chunk_size, chunk_))) return std::nullopt;
        }
        return std::string_view(chunk_).substr(offset - start_, block_size);
    }

private:
    SharedFile& file_;
    std::int64_t start_ = 0;
    std::string chunk_;
};

}  // namespace

MemoMap::MemoMap(std::int64_t block_count)
    : block_count_(block_count), groups_(block_count / group_size + 1) {}

void MemoMap::note_reference(std::int64_t block) {
    if (block < block_count_) {
        set(&Group::kept, block, block, true);
    } else {
        has_lost_memos_ = true;
    }
}

kit_status MemoMap::survey(MemoFile& memos) {
    BlockReader reader(memos.file);
    const auto read = [&](std::int64_t block) { return reader.read(block); };
    const auto take_all = [](std::string_view) { return true; };
    for (std::int64_t block = 1; block < block_count_; ++block) {
        if (!keeps(block)) continue;

        const std::int64_t first = block;
        // Moves `block` itself to where the memo ended, so the loop resumes behind it and a
        // reference into the middle of a memo is not followed again.
        const MemoEnd end = follow_memo(first, block_count_, read, take_all, block);
        if (end == MemoEnd::unreadable) return error_cannot_read;
        const auto bytes = reader.read(block);
        if (!bytes) return error_cannot_read;

        if (end == MemoEnd::missing) {
            has_lost_memos_ = true;
            set(&Group::kept, first, block, false);
            continue;
        }
        if (end == MemoEnd::damaged) {
            // A memo from block 5 that breaks off at an all-NUL block 7 has only 5 and 6 marked.
            has_damaged_memos_ = true;
            set(&Group::damaged, first, holds_nothing(*bytes) ? block - 1 : block, true);
            set(&Group::kept, first, block, false);
            continue;
        }
        set(&Group::kept, first, block, true);

        // With the first mark in byte 511, the second opens the next block, which must then be
        // kept too.
        if (!splits_end_marks(*bytes)) continue;
        const auto next = reader.read(block + 1);
        if (!next) return error_cannot_read;
        if (next->starts_with(end_of_memo)) note_reference(block + 1);
    }
    count_kept();
    return status_ok;
}

bool MemoMap::keeps(std::int64_t block) const {
    return block < block_count_ && groups_[block / group_size].kept[block % group_size];
}

std::int64_t MemoMap::new_number(std::int64_t kept_block) const {
    const Group& group = groups_[kept_block / group_size];
    // Shifts out the group's later blocks. With 1, 2 and 5 kept, block 5 is shifted by 506, three
    // bits remain, and its number is 3.
    const std::size_t later_bits = group_size - 1 - kept_block % group_size;
    return group.kept_before + (group.kept << later_bits).count();
}

std::int64_t MemoMap::first_gap() const {
    std::int64_t block = 1;
    while (keeps(block)) ++block;
    return block;
}

bool MemoMap::is_damaged(std::int64_t block) const {
    return block < block_count_ && groups_[block / group_size].damaged[block % group_size];
}

void MemoMap::set(Bits Group::*bits, std::int64_t first, std::int64_t last, bool value) {
    for (std::int64_t block = first; block <= last && block < block_count_; ++block) {
        (groups_[block / group_size].*bits)[block % group_size] = value;
    }
}

void MemoMap::count_kept() {
    std::int64_t count = 0;
    for (Group& group : groups_) {
        group.kept_before = count;
        count += group.kept.count();
    }
    // The header, block 0, has no kept bit but stays in the file.
    new_end_ = count + 1;
}

}  // namespace dbase
