#include "manager/memo_lines.h"

#include "manager/screen.h"

namespace manager {

MemoLine take_memo_line(std::string_view& text) {
    MemoLine line{text.substr(0, line_width)};
    if (const std::size_t feed = line.text.find('\n'); feed != std::string_view::npos) {
        line.text = line.text.substr(0, feed + 1);
    } else if (line.text.size() == line_width) {
        line.wrapped = true;
        const std::size_t blank = line.text.rfind(' ');
        if (blank != std::string_view::npos) line.text = line.text.substr(0, blank + 1);
    }
    text.remove_prefix(line.text.size());
    return line;
}

void print_memo_line(const MemoLine& line) {
    dos::write_text(line.text);
    if (line.wrapped) newline_normal();
}

void print_memo_end() {
    print(Ink::warning, "\r\n*END*");
}

}  // namespace manager
