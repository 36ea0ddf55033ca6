// Inside the kit: the layout of a .DBT file.
//
//   block 0     the header
//       0-3       the next free block
//       16        3 in dBASE III, though not every writer says so
//       20-21     dBASE IV: the size of a block
//   blocks 1-   512 bytes each; a memo begins with a block and takes as many as it needs
//
// A dBASE III memo is text, ended by 1Ah 1Ah. Some writers put only one, so the first ends it. Line
// breaks that the writer added are soft returns, 8Dh 0Ah. The file's last block may be short.
// Some readers look for both marks in one block; where the two are split, we write a third.
// A writer that stopped in the middle of the last memo left it without marks: it ends with the
// file, and the NULs that fill up its last block are no part of it.
//
// A dBASE IV memo begins with FFh FFh 08h 00h and a length of four bytes that counts those eight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dbase/bytes.h"
#include "dbase/memo.h"

namespace dbase {

inline constexpr std::int64_t block_size = 512;
inline constexpr StoredNumber stored_next_block{0, 4};
inline constexpr char end_of_memo = '\x1A';

constexpr std::int64_t blocks_for(std::int64_t bytes) {
    return (bytes + block_size - 1) / block_size;
}

std::string encode_memo_header(block_number next_block);

// Whole blocks.
std::string encode_memo(std::string_view text, memo_write_mode line_length);

void remove_soft_returns(std::string& text);

// What a block of a dBASE III memo says about the memo.
enum class MemoBlock { goes_on, ends, broken };

// How a dBASE III memo turned out. One that is `missing` has no text in the file to lose.
enum class MemoEnd { whole, missing, damaged, too_long, unreadable };

MemoBlock judge_block(std::string_view block, bool is_last);

// What the block adds to the text of its memo.
std::string_view text_in_block(std::string_view block);

// Whether a memo that begins here begins in a stretch that nothing was ever written to.
bool holds_nothing(std::string_view block);

// Follows a memo from its first block through a file of `block_count` blocks. `read` gives a block,
// short at the end of the file, or nothing when it cannot; `take` is given the text a block at a
// time, and answers whether it has room for more. `last` is left at the block where the memo ended.
// This is the one reading of a memo's extent: what is read and what a pack keeps must agree.
MemoEnd follow_memo(std::int64_t first, std::int64_t block_count, auto read, auto take,
                    std::int64_t& last) {
    if (first < 1 || first >= block_count) return MemoEnd::missing;
    for (last = first;; ++last) {
        const std::optional<std::string_view> bytes = read(last);
        if (!bytes) return MemoEnd::unreadable;
        if (last == first && holds_nothing(*bytes)) return MemoEnd::missing;

        const MemoBlock verdict = judge_block(*bytes, last + 1 >= block_count);
        if (verdict == MemoBlock::broken) return MemoEnd::damaged;
        if (!take(text_in_block(*bytes))) return MemoEnd::too_long;
        if (verdict == MemoBlock::ends) return MemoEnd::whole;
    }
}

// When the file ends in a memo without marks: where in its last block they belong, just after the
// text. `previous` is the block before the last, or empty where that is the header.
std::optional<std::size_t> unended_memo_length(std::string_view previous, std::string_view last);

// The end marks for a memo whose text stops at that offset of the file.
std::string end_marks_at(std::int64_t offset);

// Whether the block has room for only the first of its memo's end marks.
constexpr bool splits_end_marks(std::string_view block) {
    return block.find(end_of_memo) == block_size - 1;
}

// From a file's first two blocks: its block size when it is a dBASE IV file.
std::optional<std::int64_t> dbase4_block_size(std::string_view start);

inline constexpr std::size_t dbase4_prefix_size = 8;

// The length of the text that follows these first bytes of a dBASE IV memo.
std::optional<std::size_t> dbase4_text_length(std::string_view prefix);

}  // namespace dbase
