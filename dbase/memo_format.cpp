#include "dbase/memo_format.h"

#include <algorithm>

namespace dbase {
namespace {

constexpr StoredNumber stored_version{16, 1};
constexpr StoredNumber stored_block_size{20, 2};
constexpr int dbase3_version = 3;

constexpr std::string_view dbase4_signature{"\xFF\xFF\x08\x00", 4};
constexpr StoredNumber dbase4_length{4, 4};

constexpr std::string_view soft_return = "\x8D\n";
constexpr std::size_t end_mark_count = 2;

// How much of the text goes on its first line: up to its own line end, else to the last blank that
// fits, else all that fits. A text that itself holds the bytes of a soft return is broken between
// them, so that they are not taken out when it is read.
std::size_t first_line_length(std::string_view text, std::size_t line_length) {
    const std::string_view fitting = text.substr(0, line_length);
    const std::size_t line_feed = text.substr(0, line_length + 2).find('\n');
    const bool has_feed = line_feed != std::string_view::npos;
    const char before_feed = has_feed && line_feed > 0 ? text[line_feed - 1] : '\0';
    if (has_feed && (line_feed <= line_length || before_feed == '\r')) {
        return before_feed == soft_return.front() ? line_feed : line_feed + 1;
    }
    const std::size_t blank = fitting.rfind(' ');
    if (fitting.size() == text.size() || blank == std::string_view::npos) return fitting.size();
    return blank + 1;
}

std::string with_soft_returns(std::string_view text, std::size_t line_length) {
    std::string stored;
    while (!text.empty()) {
        const std::size_t length = first_line_length(text, line_length);
        stored += text.substr(0, length);
        text.remove_prefix(length);
        if (!text.empty() && stored.back() != '\n') stored += soft_return;
    }
    return stored;
}

}  // namespace

std::string encode_memo_header(block_number next_block) {
    std::string bytes(block_size, '\0');
    stored_next_block.put(bytes, next_block);
    stored_version.put(bytes, dbase3_version);
    return bytes;
}

// Other programs stop at the first 1Ah or NUL, and the format has no way to escape either.
std::string encode_memo(std::string_view text, memo_write_mode line_length) {
    std::string bytes =
        line_length == no_soft_lines ? std::string(text) : with_soft_returns(text, line_length);
    std::ranges::replace_if(
        bytes, [](char byte) { return byte == end_of_memo || !byte; }, ' ');
    bytes += end_marks_at(std::ssize(bytes));
    bytes.resize(blocks_for(bytes.size()) * block_size);
    return bytes;
}

void remove_soft_returns(std::string& text) {
    std::size_t kept = 0;
    for (std::size_t next = 0; next < text.size();) {
        if (std::string_view(text).substr(next).starts_with(soft_return)) {
            next += soft_return.size();
        } else {
            text[kept++] = text[next++];
        }
    }
    text.resize(kept);
}

std::string end_marks_at(std::int64_t offset) {
    const bool split = offset % block_size == block_size - 1;
    return std::string(end_mark_count + (split ? 1 : 0), end_of_memo);
}

// Where a file was cut short and has grown again, or below the first block of a new one, there are
// only NULs. Reading on through them would end in some later record's memo. At the end of the file
// there is none to end in.
MemoBlock judge_block(std::string_view block, bool is_last) {
    if (block.find(end_of_memo) != std::string_view::npos || is_last) return MemoBlock::ends;
    return block.size() == block_size && block.back() != '\0' ? MemoBlock::goes_on
                                                              : MemoBlock::broken;
}

// A block that goes on ends in text, so only a last one loses NULs here.
std::string_view text_in_block(std::string_view block) {
    const std::size_t mark = block.find(end_of_memo);
    if (mark != std::string_view::npos) return block.substr(0, mark);
    return block.substr(0, block.find_last_not_of('\0') + 1);
}

bool holds_nothing(std::string_view block) {
    return block.find_first_not_of('\0') == std::string_view::npos;
}

std::optional<std::size_t> unended_memo_length(std::string_view previous, std::string_view last) {
    if (last.find(end_of_memo) != std::string_view::npos) return std::nullopt;
    if (!holds_nothing(last)) return last.find_last_not_of('\0') + 1;
    // An empty last block is a part of a memo only when the one before runs into it.
    if (judge_block(previous, false) == MemoBlock::goes_on) return 0;
    return std::nullopt;
}

// Most of a dBASE III header is unused and may hold anything, so the size has to be a likely one.
std::optional<std::int64_t> dbase4_block_size(std::string_view start) {
    if (start.size() < stored_block_size.end()) return std::nullopt;
    if (start.size() > block_size && start.substr(block_size).starts_with(dbase4_signature)) {
        return block_size;
    }
    const std::int64_t size = stored_block_size.in(start);
    const bool likely = size > 0 && size % block_size == 0;
    if (!likely || stored_version.in(start) == dbase3_version) return std::nullopt;
    return size;
}

std::optional<std::size_t> dbase4_text_length(std::string_view prefix) {
    if (prefix.size() < dbase4_prefix_size || !prefix.starts_with(dbase4_signature)) {
        return std::nullopt;
    }
    const std::size_t length = dbase4_length.in(prefix);
    if (length < dbase4_prefix_size) return std::nullopt;
    return length - dbase4_prefix_size;
}

}  // namespace dbase
