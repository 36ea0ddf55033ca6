// Text for a reader who has no screen.
#include <string>

#include "platform/host/terminal.h"
#include "platform/pc/code_page.h"
#include "platform/pc/machine.h"
#include "platform/pc/wiring.h"

namespace pc {
namespace {

constexpr std::size_t block_size = 4096;

std::string unwritten;

void append_plain(std::string& utf8, std::string_view text) {
    for (const char character : text) {
        if (character == '\n') {
            utf8 += '\n';
        } else if (static_cast<unsigned char>(character) >= ' ') {
            append_glyph(utf8, character);
        }
    }
}

}  // namespace

void write_plain_output(std::string_view text) {
    append_plain(unwritten, text);
    if (unwritten.size() >= block_size) flush_plain_output();
}

void flush_plain_output() {
    host::write_standard_output(unwritten);
    unwritten.clear();
}

// Both may go to one file, where the order should hold.
void write_plain_error(std::string_view text) {
    flush_plain_output();
    std::string utf8;
    append_plain(utf8, text);
    host::write_standard_error(utf8);
}

}  // namespace pc
