// A memo's text while it is edited: its lines, and the changes that keys make. Nothing here draws.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace door {

inline constexpr std::size_t memo_growth = 1024;
inline constexpr std::size_t max_memo_capacity = 65534;

struct Memo {
    std::string memo_text;
    std::size_t memo_capacity = 0;  // grows in steps, and so decides how long the text may become
};

// A memo with nothing in it yet: one blank, for the cursor to stand on.
Memo setmemobuf(std::size_t size);

// Both count from 0; the line is one of the whole text.
struct MemoCursor {
    int line = 0;
    int column = 0;

    bool operator==(const MemoCursor&) const = default;
};

// The text is never empty, and a cursor always stands on a character or on a line's break.
class MemoText {
public:
    explicit MemoText(Memo& memo);

    int line_count() const { return static_cast<int>(memo_line_starts_.size()) - 1; }

    // How often the text has been changed.
    int changes() const { return changes_; }

    // One character for each column.
    std::string line(int index) const;

    // The nearest place on the cursor's line where it can stand.
    MemoCursor memo_sync_cursor(MemoCursor cursor) const;

    // Each gives the cursor's new place, which follows the text when words change lines. The first
    // two give nothing, and change nothing, when the memo is full.
    std::optional<MemoCursor> type(MemoCursor cursor, char character, bool inserting);
    std::optional<MemoCursor> break_line(MemoCursor cursor);
    MemoCursor delete_before(MemoCursor cursor);
    MemoCursor delete_under(MemoCursor cursor);
    MemoCursor delete_line(MemoCursor cursor);

private:
    std::string_view stored_line(int index) const;
    std::size_t position_of(MemoCursor cursor) const;
    MemoCursor cursor_at(std::size_t position) const;
    bool make_room(std::size_t added);
    void memo_shift(std::size_t position, std::size_t removed, std::string_view added = {});

    std::string& text_;
    std::size_t& capacity_;
    std::vector<std::size_t> memo_line_starts_;
    int changes_ = 0;
};

}  // namespace door
