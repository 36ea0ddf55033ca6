#include "door/app/browser/memo_text.h"

#include <algorithm>

#include "door/app/browser/memo_lines.h"
#include "platform/pc/keyboard.h"

namespace door {
namespace {

constexpr std::string_view line_break = "\r\n";

bool is_control(char character) {
    const auto code = static_cast<unsigned char>(character);
    return code < ' ' || code == pc::key::rubout;
}

// Of the line break with which the text begins; 0 when it begins with anything else.
std::size_t break_length(std::string_view text) {
    if (text.starts_with(line_break)) return line_break.size();
    return text.starts_with('\n') ? 1 : 0;
}

}  // namespace

Memo setmemobuf(std::size_t size) {
    return {.memo_text = " ", .memo_capacity = size};
}

MemoText::MemoText(Memo& memo)
    : text_(memo.memo_text),
      capacity_(memo.memo_capacity),
      memo_line_starts_(memo_index_lines(text_)) {}

std::string MemoText::line(int index) const {
    return visible_text(stored_line(index));
}

MemoCursor MemoText::memo_sync_cursor(MemoCursor cursor) const {
    return cursor_at(position_of(cursor));
}

std::optional<MemoCursor> MemoText::type(MemoCursor cursor, char character, bool inserting) {
    const std::size_t position = position_of(cursor);
    std::string_view rest = std::string_view(text_).substr(position);
    const std::size_t dropped = is_control(rest.front()) && break_length(rest) == 0 ? 1 : 0;
    rest.remove_prefix(dropped);

    // Nothing types over a line break, which would join two lines or leave half of one, nor over
    // the last character: a key at a line's end goes in before its break.
    const bool overwrites = !inserting && rest.size() > 1 && break_length(rest) == 0;
    if (!overwrites && !make_room(1)) return std::nullopt;

    std::string added(1, character);
    if (rest.empty()) added += ' ';
    memo_shift(position, dropped + (overwrites ? 1 : 0), added);
    return cursor_at(position + 1);
}

std::optional<MemoCursor> MemoText::break_line(MemoCursor cursor) {
    if (!make_room(line_break.size())) return std::nullopt;
    const std::size_t position = position_of(cursor);
    memo_shift(position, 0, line_break);
    return cursor_at(position + line_break.size());
}

MemoCursor MemoText::delete_before(MemoCursor cursor) {
    if (cursor.column == 0) return cursor;
    const std::size_t position = position_of({cursor.line, cursor.column - 1});
    memo_shift(position, 1);
    return cursor_at(position);
}

MemoCursor MemoText::delete_under(MemoCursor cursor) {
    const std::size_t position = position_of(cursor);
    if (position + 1 == text_.size()) return cursor;
    const std::size_t length = break_length(std::string_view(text_).substr(position));
    memo_shift(position, std::max<std::size_t>(length, 1));
    return cursor_at(position);
}

MemoCursor MemoText::delete_line(MemoCursor cursor) {
    const bool last = cursor.line + 1 == line_count();
    memo_shift(memo_line_starts_[cursor.line], stored_line(cursor.line).size(), last ? " " : "");
    return {std::min(cursor.line, line_count() - 1), 0};
}

std::string_view MemoText::stored_line(int index) const {
    const std::size_t start = memo_line_starts_[index];
    return std::string_view(text_).substr(start, memo_line_starts_[index + 1] - start);
}

std::size_t MemoText::position_of(MemoCursor cursor) const {
    const std::string_view stored = stored_line(cursor.line);
    const std::size_t last = stored.size() - (stored.ends_with(line_break) ? line_break.size() : 1);
    std::size_t offset = 0;
    for (int columns = cursor.column; offset < last; ++offset) {
        if (stored[offset] != '\r' && columns-- == 0) break;
    }
    return memo_line_starts_[cursor.line] + offset;
}

MemoCursor MemoText::cursor_at(std::size_t position) const {
    position = std::min(position, text_.size() - 1);
    const auto start = std::ranges::upper_bound(memo_line_starts_, position) - 1;
    const std::string before = visible_text(text_.substr(*start, position - *start));
    return {static_cast<int>(start - memo_line_starts_.begin()), static_cast<int>(before.size())};
}

bool MemoText::make_room(std::size_t added) {
    if (text_.size() + added < capacity_) return true;
    if (capacity_ + memo_growth > max_memo_capacity) return false;
    capacity_ += memo_growth;
    return true;
}

void MemoText::memo_shift(std::size_t position, std::size_t removed, std::string_view added) {
    text_.replace(position, removed, added);
    if (text_.empty()) text_ = " ";
    memo_line_starts_ = memo_index_lines(text_);
    ++changes_;
}

}  // namespace door
