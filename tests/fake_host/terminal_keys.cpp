/*
 * Encodes a key code as terminal input by one of three ways: ESC plus a table entry, a single
 * byte, or a UTF-8 glyph.
 */
#include "tests/fake_host/terminal_keys.h"

#include <map>

#include "platform/pc/code_page.h"

namespace fake_host {
namespace {

namespace key = pc::key;

// What follows the ESC.
const std::map<pc::KeyCode, std::string> sequences = {
    {key::escape, "[27u"},
    {key::up, "[A"},
    {key::down, "[B"},
    {key::right, "[C"},
    {key::left, "[D"},
    {key::home, "[H"},
    {key::end, "[F"},
    {key::insert, "[2~"},
    {key::del, "[3~"},
    {key::page_up, "[5~"},
    {key::page_down, "[6~"},
    {key::ctrl_right, "[1;5C"},
    {key::ctrl_left, "[1;5D"},
    {key::ctrl_home, "[1;5H"},
    {key::ctrl_end, "[1;5F"},
    {key::ctrl_page_up, "[5;5~"},
    {key::ctrl_page_down, "[6;5~"},
    {key::alt_del, "[3;3~"},
    {key::alt_d, "d"},
    {key::alt_h, "h"},
    {key::alt_n, "n"},
    {key::alt_x, "x"},
    {key::alt_y, "y"},
    {key::function(1), "OP"},
    {key::function(2), "OQ"},
    {key::function(3), "OR"},
    {key::function(4), "OS"},
    {key::function(5), "[15~"},
    {key::function(6), "[17~"},
    {key::function(7), "[18~"},
    {key::function(8), "[19~"},
    {key::function(9), "[20~"},
    {key::function(10), "[21~"},
};

}  // namespace

std::string terminal_bytes_for(pc::KeyCode key) {
    // Escape goes through the table as well, since a bare ESC could be read as the start of the
    // next key's sequence. `at` throws for an extended key that the table lacks, so a test cannot
    // type nothing by mistake.
    if (pc::is_extended(key) || key == key::escape) return '\x1b' + sequences.at(key);
    if (key <= key::rubout) return {static_cast<char>(key)};
    // Codes above rubout are characters of the PC's code page, which a terminal sends as UTF-8.
    std::string utf8;
    pc::append_glyph(utf8, static_cast<char>(key));
    return utf8;
}

}  // namespace fake_host
