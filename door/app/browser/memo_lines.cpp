#include "door/app/browser/memo_lines.h"

#include <string>

#include "door/app/screen/output.h"

namespace door {

MemoLine first_memo_line(std::string_view text) {
    std::size_t taken = 0;
    std::size_t after_last_blank = 0;
    for (int columns = 0; columns < line_width;) {
        if (taken == text.size()) return {.length = taken};
        const char character = text[taken++];
        if (character == '\n') return {.length = taken};
        if (character == ' ') after_last_blank = taken;
        if (character != '\r') ++columns;
    }
    if (after_last_blank == 0) return {.length = taken};
    return {.length = after_last_blank, .memo_wrapped_chars = taken - after_last_blank};
}

std::vector<std::size_t> memo_index_lines(std::string_view text) {
    std::vector<std::size_t> starts = {0};
    while (starts.back() < text.size()) {
        starts.push_back(starts.back() + first_memo_line(text.substr(starts.back())).length);
    }
    return starts;
}

std::string visible_text(std::string_view line) {
    std::string text(line);
    std::erase_if(text, [](char character) { return character == '\r' || character == '\n'; });
    return shown_as_text(text);
}

}  // namespace door
