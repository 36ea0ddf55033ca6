// The memo editor's window on the caller's screen. It knows what each row shows and where the
// cursor is, and sends only what changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "door/app/browser/memo_text.h"

namespace door {

class MemoWindow {
public:
    // Clears the screen and shows the title.
    MemoWindow();

    int height() const { return static_cast<int>(memo_screen_cache_.size()); }

    // Shows the text from `top_line` on. The rows above `first_row` are known to be right.
    void memo_redraw(const MemoText& text, int top_line, int first_row);

    void put_cursor(int row, int column);

private:
    struct Place {
        int row = 0;
        int column = 0;
    };

    std::vector<std::optional<std::string>> memo_screen_cache_;
    std::optional<Place> cursor_;  // nothing after a redraw
};

}  // namespace door
