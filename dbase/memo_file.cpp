#include "dbase/memo_file.h"

#include <algorithm>

#include "dbase/memo_format.h"
#include "dbase/table_format.h"

namespace dbase {

kit_status MemoFile::open(std::string_view name, open_mode mode, const table_info& its_table) {
    std::string start;
    if (const kit_status status = file.open(name, mode); failed(status)) return status;
    if (const kit_status status = file.read(0, 2 * block_size, start); failed(status)) {
        return status;
    }
    if (start.size() < stored_next_block.end()) return error_memo_file_damaged;

    dbase4_block_size_ = dbase4_block_size(start);
    if (!is_dbase4() && its_table.dialect == Dialect::dbase4) dbase4_block_size_ = block_size;
    write_refusal_ = write_refusal(its_table);
    return status_ok;
}

kit_status MemoFile::read(block_number block, std::string& text) {
    if (block < 1 || block > max_block) return error_no_such_memo;
    return is_dbase4() ? read_dbase4(block, text) : read_dbase3(block, text);
}

kit_status MemoFile::read_dbase3(block_number block, std::string& text) {
    std::string bytes;
    for (std::int64_t offset = block * block_size; text.size() <= max_memo_length;
         offset += block_size) {
        if (failed(file.read(offset, block_size, bytes))) return error_cannot_read;
        if (bytes.empty() && text.empty()) return error_no_such_memo;

        const MemoBlock verdict = judge_block(bytes);
        if (verdict == MemoBlock::broken) return error_memo_damaged;
        text.append(bytes, 0, bytes.find(end_of_memo));
        if (verdict == MemoBlock::ends) return status_ok;
    }
    return error_memo_too_long;
}

kit_status MemoFile::read_dbase4(block_number block, std::string& text) {
    const std::int64_t offset = block * *dbase4_block_size_;
    std::string prefix;
    if (failed(file.read(offset, dbase4_prefix_size, prefix))) return error_cannot_read;
    if (prefix.empty()) return error_no_such_memo;

    const auto length = dbase4_text_length(prefix);
    if (!length) return error_memo_damaged;
    if (*length > max_memo_length) return error_memo_too_long;
    if (failed(file.read(offset + dbase4_prefix_size, *length, text))) return error_cannot_read;
    return text.size() == *length ? status_ok : error_memo_damaged;
}

kit_status MemoFile::append(block_number& block, std::string_view blocks) {
    if (failed(write_refusal_)) return write_refusal_;
    if (is_dbase4()) return error_dbase4_memo;
    return file.in_turn(dos::Lock::exclusive, [&] { return append_in_turn(block, blocks); });
}

// The text is written first and the header second, and only then does any record learn of the memo.
// An append that is cut short leaves at worst some blocks that nothing refers to.
kit_status MemoFile::append_in_turn(block_number& block, std::string_view blocks) {
    std::int64_t first = 0;
    if (const kit_status status = read_next_block(first); failed(status)) return status;
    const std::int64_t next = first + blocks_for(blocks.size());
    if (next - 1 > max_block) return error_memo_file_full;

    if (failed(file.write(first * block_size, blocks)) || failed(write_next_block(next))) {
        return error_cannot_write;
    }
    block = first;
    return status_ok;
}

kit_status MemoFile::count_blocks(std::int64_t& count) {
    std::int64_t length = 0;
    const kit_status status = file.length(length);
    count = blocks_for(length);
    return status;
}

// Neither the header nor the length is trusted alone. A header that lags would have us write over
// memos; a file that was cut short would have us give out numbers that records still hold.
kit_status MemoFile::read_next_block(std::int64_t& block) {
    std::string bytes;
    if (failed(file.read(0, stored_next_block.end(), bytes)) || failed(count_blocks(block))) {
        return error_cannot_read;
    }
    if (bytes.size() < stored_next_block.end()) return error_memo_file_damaged;
    block = std::max(block, stored_next_block.in(bytes));
    return status_ok;
}

kit_status MemoFile::write_next_block(std::int64_t block) {
    std::string bytes(stored_next_block.end(), '\0');
    stored_next_block.put(bytes, block);
    return file.write(0, bytes);
}

}  // namespace dbase
