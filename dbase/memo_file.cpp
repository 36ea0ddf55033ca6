/*
 * Reads and appends memos in one of two layouts, which `open` settles from the file's first bytes
 * and its table's dialect. A dBASE III memo is followed block by block to its end, while a dBASE
 * IV memo has its length in a prefix. Appending serves the first layout only: under an exclusive
 * lock it ends a last memo that was left open, writes the new blocks behind it and then updates
 * the header.
 */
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
    // The table's dialect decides only where the header itself shows no dBASE IV block size.
    if (!is_dbase4() && its_table.dialect == Dialect::dbase4) dbase4_block_size_ = block_size;
    // Kept for `append` rather than returned, so a file that may not be written can still be
    // opened and read.
    write_refusal_ = write_refusal(its_table);
    return status_ok;
}

kit_status MemoFile::read(block_number block, std::string& text) {
    // Block 0 is the header, so no memo has that number.
    if (block < 1 || block > max_block) return error_no_such_memo;
    return is_dbase4() ? read_dbase4(block, text) : read_dbase3(block, text);
}

kit_status MemoFile::read_dbase3(block_number block, std::string& text) {
    std::int64_t count = 0;
    if (failed(count_blocks(count))) return error_cannot_read;
    std::string bytes;
    const auto read = [&](std::int64_t at) -> std::optional<std::string_view> {
        if (failed(file.read(at * block_size, block_size, bytes))) return std::nullopt;
        return bytes;
    };
    // Adds to what `text` already holds, so it must come in empty. After an error it may hold part
    // of the memo.
    const auto take = [&](std::string_view more) {
        text += more;
        return text.size() <= max_memo_length;
    };
    std::int64_t last = 0;
    switch (follow_memo(block, count, read, take, last)) {
        case MemoEnd::whole: return status_ok;
        case MemoEnd::missing: return error_no_such_memo;
        case MemoEnd::damaged: return error_memo_damaged;
        case MemoEnd::too_long: return error_memo_too_long;
        case MemoEnd::unreadable: break;
    }
    return error_cannot_read;
}

kit_status MemoFile::read_dbase4(block_number block, std::string& text) {
    const std::int64_t offset = block * *dbase4_block_size_;
    std::string prefix;
    if (failed(file.read(offset, dbase4_prefix_size, prefix))) return error_cannot_read;
    if (prefix.empty()) return error_no_such_memo;

    const auto length = dbase4_text_length(prefix);
    if (!length) return error_memo_damaged;
    // Checked before the read, so that a garbled length cannot ask for a huge one.
    if (*length > max_memo_length) return error_memo_too_long;
    if (failed(file.read(offset + dbase4_prefix_size, *length, text))) return error_cannot_read;
    // Fewer bytes than the prefix promises mean that the file ends inside the memo.
    return text.size() == *length ? status_ok : error_memo_damaged;
}

kit_status MemoFile::append(block_number& block, std::string_view blocks) {
    if (failed(write_refusal_)) return write_refusal_;
    if (is_dbase4()) return error_dbase4_memo;
    return file.in_turn(dos::Lock::exclusive, [&] { return append_in_turn(block, blocks); });
}

// The text is written first and the header second, and only then does any record learn of the memo.
// An append that is cut short leaves at worst some blocks that nothing refers to. A memo goes at
// the end of the file, whatever the header says: behind a header that lags are memos, and one that
// runs ahead of the file, as a garbled one can, would leave a hole as large as the disk.
kit_status MemoFile::append_in_turn(block_number& block, std::string_view blocks) {
    std::int64_t first = 0;
    if (const kit_status status = end_last_memo(first); failed(status)) return status;
    // The count of blocks is also the number of the first free one, as the header is block 0.
    // Behind blocks 0 to 4, a memo of two blocks gets 5 and 6, and `next` is 7.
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

kit_status MemoFile::end_last_memo(std::int64_t& count) {
    std::int64_t length = 0;
    if (failed(file.length(length))) return error_cannot_read;
    if (length < static_cast<std::int64_t>(stored_next_block.end())) return error_memo_file_damaged;
    count = blocks_for(length);
    if (count < 2) return status_ok;

    const std::int64_t last = (count - 1) * block_size;
    std::string previous, bytes;
    if (count > 2 && failed(file.read(last - block_size, block_size, previous))) {
        return error_cannot_read;
    }
    if (failed(file.read(last, block_size, bytes))) return error_cannot_read;
    // Without its end marks the last memo would run on into the one appended behind it.
    const std::optional<std::size_t> text_length = unended_memo_length(previous, bytes);
    if (!text_length) return status_ok;

    const std::int64_t end = last + static_cast<std::int64_t>(*text_length);
    const std::string marks = end_marks_at(end);
    if (failed(file.write(end, marks))) return error_cannot_write;
    // Counted again, since the marks of a text that fills the last block start another one: a
    // count of 6 becomes 7.
    count = blocks_for(end + std::ssize(marks));
    return status_ok;
}

kit_status MemoFile::write_next_block(std::int64_t block) {
    // Only the front of the header is rewritten, up to the end of the number; the bytes behind it
    // stay as they are.
    std::string bytes(stored_next_block.end(), '\0');
    stored_next_block.put(bytes, block);
    return file.write(0, bytes);
}

}  // namespace dbase
