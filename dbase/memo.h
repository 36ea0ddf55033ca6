// dBASE III memo files. A memo field holds the number of its memo's first block, in decimal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dbase/table.h"

namespace dbase {

enum class memo_handle : std::uint32_t { none };

using block_number = std::int32_t;  // from 1

// No block above this is ever given out or read; it lies at 8 GB.
inline constexpr block_number max_block = 1 << 24;
inline constexpr std::size_t max_memo_length = 16 * 1024 * 1024;

enum class memo_read_mode : std::uint16_t { as_stored = 0, without_soft_returns = 0x100 };

// The length at which a memo's lines are broken with soft returns.
using memo_write_mode = std::uint16_t;
inline constexpr memo_write_mode no_soft_lines = 0;

// A new, empty memo file in the place of any old one, unless that is open, or its table may not be
// written (see `dopen`). No block below
// `first_block` is ever given out or readable, so that records which outlived their memos cannot
// come to show later ones.
kit_status tcreate(std::string_view name, block_number first_block = 1);

kit_status topen(memo_handle& memos, std::string_view name, open_mode mode);
kit_status tclose(memo_handle memos);

// An error leaves `text` alone.
kit_status trget(memo_handle memos, block_number block, std::string& text, memo_read_mode mode);

// Always writes a new memo, and gives its block. An error leaves `block` alone.
kit_status trput(memo_handle memos, block_number& block, std::string_view text,
                 memo_write_mode mode);

// The number that a memo field holds, as a reader takes it from the field's text, for showing. It
// is shown as it stands also where no block has it, as another program may leave one. A read of
// such a number finds no memo, never another one: past 2147483647 it is read as that, beyond every
// block.
std::string memo_block_text(std::string_view field);

// Gives back the memory of a text from `trget`.
void dfree(std::string& text);

// What a memo pack tells besides its status.
struct memo_pack_report {
    record_number damaged_record = 0;  // with `error_damaged_memo`: the first record that has one
    std::int64_t blanked_fields = 0;   // that named memos which were not in the file
};

// Removes the memos that no record refers to, and blanks the fields whose memo is not in the file.
// Refused while either file is open anywhere else, and, with neither file changed, while a record
// has a memo that breaks off: packing would lose its text.
kit_status tpack(table_handle& table, memo_handle& memos, memo_pack_report& report);
kit_status tpack(table_handle& table, memo_handle& memos);

}  // namespace dbase
