/*
 * Runs a program's output through libvterm and reads back text, colours and the cursor. The
 * emulator takes UTF-8, so the sysop's bytes go straight in, while the caller's are converted one
 * by one and their escape sequences gathered and partly rewritten first. Places count from 1 here
 * and from 0 in the library; cell_at and cursor() convert between them.
 */
#include "tests/support/screen.h"

#include <iconv.h>
#include <vterm.h>

#include <cctype>

namespace test {
namespace {

std::string to_utf8(const char* encoding, std::string bytes) {
    const iconv_t converter = iconv_open("UTF-8", encoding);
    // Four bytes of room for each byte of input is enough for both encodings used here; the unused
    // rest is cut off below.
    std::string utf8(4 * bytes.size(), '\0');
    char* in = bytes.data();
    char* out = utf8.data();
    std::size_t in_left = bytes.size();
    std::size_t out_left = utf8.size();
    iconv(converter, &in, &in_left, &out, &out_left);
    iconv_close(converter);
    return utf8.substr(0, utf8.size() - out_left);
}

VTermScreenCell cell_at(VTerm* terminal, Place place) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(vterm_obtain_screen(terminal), {place.row - 1, place.column - 1}, &cell);
    return cell;
}

constexpr int inks = 8;  // the indexes above these are the same inks, bright

// Index 9 gives 9 % 8 = 1, red, and look() reports the brightness apart. A colour without an index
// counts as unset.
Ink ink_of(const VTermColor& colour) {
    return VTERM_COLOR_IS_INDEXED(&colour) ? Ink(colour.indexed.idx % inks) : Ink::unset;
}

}  // namespace

Screen::Screen(Terminal kind, int rows, int columns)
    : kind_(kind), rows_(rows), columns_(columns), terminal_(vterm_new(rows, columns)) {
    vterm_set_utf8(terminal_, 1);
    vterm_screen_enable_altscreen(vterm_obtain_screen(terminal_), 1);
    vterm_screen_reset(vterm_obtain_screen(terminal_), 1);
}

Screen::~Screen() {
    vterm_free(terminal_);
}

void Screen::feed(std::string_view bytes) {
    if (kind_ == Terminal::sysop) return write(bytes);
    for (const char byte : bytes) feed_from_board(byte);
}

void Screen::feed_from_board(char byte) {
    if (sequence_.empty() && byte != '\033') {
        // Byte 0xC4, for example, becomes the three UTF-8 bytes of a horizontal line.
        return write(isascii(byte) ? std::string(1, byte) : to_utf8("CP437", {byte}));
    }
    sequence_ += byte;
    // The first letter ends a sequence; '[' and digits do not. What is incomplete stays in
    // sequence_ for the next feed.
    if (std::isalpha(static_cast<unsigned char>(byte)) == 0) return;

    if (sequence_ == "\033[s") {
        saved_ = cursor();
    } else if (sequence_ == "\033[u") {
        // Cursor addressing counts from 1, as Place does. Without an earlier save this goes to the
        // top left corner.
        write("\033[" + std::to_string(saved_.row) + ";" + std::to_string(saved_.column) + "H");
    } else {
        write(sequence_ == "\033[2J" ? "\033[2J\033[H" : sequence_);
    }
    sequence_.clear();
}

void Screen::write(std::string_view utf8) {
    vterm_input_write(terminal_, utf8.data(), utf8.size());
}

std::string Screen::row(int number) const {
    std::u32string characters;
    for (int column = 1; column <= columns_; ++column) {
        const char32_t character = cell_at(terminal_, {number, column}).chars[0];
        // A cell that was never written holds 0.
        characters += character == 0 ? U' ' : character;
    }
    // In a blank row the search gives npos, and npos + 1 is 0, so the whole row is erased.
    characters.erase(characters.find_last_not_of(U' ') + 1);
    return to_utf8("WCHAR_T", {reinterpret_cast<const char*>(characters.data()),
                               characters.size() * sizeof(char32_t)});
}

std::string Screen::text() const {
    std::string all;
    for (int number = 1; number <= rows_; ++number) all += row(number) + '\n';
    return all;
}

Place Screen::cursor() const {
    VTermPos position{};
    vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
    return {position.row + 1, position.col + 1};
}

Look Screen::look(Place place) const {
    const VTermScreenCell cell = cell_at(terminal_, place);
    const bool bright_ink = VTERM_COLOR_IS_INDEXED(&cell.fg) && cell.fg.indexed.idx >= inks;
    return {ink_of(cell.fg), ink_of(cell.bg), cell.attrs.bold || bright_ink, cell.attrs.blink != 0};
}

}  // namespace test
