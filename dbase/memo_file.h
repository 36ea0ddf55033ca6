// Inside the kit: an open memo file.
//
// A memo is written once, after all others, and only a pack ever moves it. So writers take turns,
// and readers need none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dbase/memo.h"
#include "dbase/shared_file.h"

namespace dbase {

class MemoFile {
public:
    // An empty file does not always show its dialect; its table's settles it then. A table that may
    // not be written gets no new memos either.
    kit_status open(std::string_view name, open_mode mode, const table_info& its_table);

    bool is_dbase4() const { return dbase4_block_size_.has_value(); }

    // As it is stored, without its end mark.
    kit_status read(block_number block, std::string& text);

    // Takes whole blocks.
    kit_status append(block_number& block, std::string_view blocks);

    // For these the caller has the turn, or the file alone.
    kit_status count_blocks(std::int64_t& count);  // those in the file, the header included
    kit_status write_next_block(std::int64_t block);

    // Gives a memo that runs to the end of the file its end marks, so that what is written after it
    // does not become a part of it. Then counts the blocks. A file without a header is damaged.
    kit_status end_last_memo(std::int64_t& count);

    SharedFile file;

private:
    kit_status read_dbase3(block_number block, std::string& text);
    kit_status read_dbase4(block_number block, std::string& text);
    kit_status append_in_turn(block_number& block, std::string_view blocks);

    std::optional<std::int64_t> dbase4_block_size_;
    kit_status write_refusal_ = status_ok;
};

}  // namespace dbase
