#include "manager/memo_editor.h"

#include "manager/memo_lines.h"
#include "manager/screen.h"
#include "manager/table.h"

namespace manager {
namespace {

constexpr std::size_t max_memo_size = 65'534;
constexpr dbase::memo_write_mode soft_line_length = 72;

constexpr std::string_view editor_heading =
    "\r\n[--- Memo Editor --+-----( Press ESC to Save Memo )----------+----------------]\r\n";

std::string memo_text_buffer;
std::size_t column = 0;  // so the screen line shows this many characters from the buffer's end

// Moves an unfinished word down to the next line. Only the screen changes: no line end is stored.
void wrap_line() {
    std::string_view word = memo_text_buffer;
    word.remove_prefix(word.size() - column);
    take_memo_line(word);

    rub_out(word.size());
    newline_normal();
    dos::write_text(word);
    column = word.size();
}

void erase_character() {
    if (column == 0) return;
    rub_out();
    memo_text_buffer.pop_back();
    --column;
}

void end_line() {
    dos::write_text("\n");
    memo_text_buffer += "\r\n";
    column = 0;
}

void add_character(char character) {
    dos::print("%c", character);
    memo_text_buffer += character;
    if (++column == line_width) wrap_line();
}

}  // namespace

std::string_view edit_memo_text() {
    memo_text_buffer.clear();
    memo_text_buffer.reserve(max_memo_size + 1);
    column = 0;
    print(Ink::label, editor_heading);
    set_console_colour(Ink::value);

    while (true) {
        const pc::KeyCode key = read_key();
        const bool full = memo_text_buffer.size() >= max_memo_size;
        if (full) beep();
        if (key == pc::key::escape) return memo_text_buffer;
        if (full || pc::is_extended(key)) continue;

        // A control byte would act on the terminal of whoever reads the memo later.
        if (key == pc::key::backspace) {
            erase_character();
        } else if (key == pc::key::enter) {
            end_line();
        } else if (pc::key::is_typable(key)) {
            add_character(static_cast<char>(key));
        }
    }
}

dbase::kit_status store_memo(std::string_view text, std::string& field_value) {
    dbase::block_number memo_block = 0;
    const auto status = dbase::trput(table_state.memo_handle, memo_block, text, soft_line_length);
    if (!dbase::failed(status)) field_value = std::to_string(memo_block);
    return status;
}

}  // namespace manager
