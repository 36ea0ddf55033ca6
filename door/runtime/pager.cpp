#include "door/runtime/pager.h"

#include <algorithm>
#include <span>
#include <string>

#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"
#include "door/runtime/local_screen.h"
#include "door/runtime/output.h"
#include "door/runtime/questions.h"
#include "door/runtime/serial/serial.h"
#include "door/runtime/timer_watch.h"
#include "platform/dos/file.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::size_t block_size = door_work_buffer_size;
constexpr std::size_t line_buffer_size = 254;

// A full row and its CR.
constexpr int max_column = pc::video::columns + 1;

struct Listing {
    bool paged = true;
    int column = 0;
    int lines = 0;
    std::string line_buffer = {};
    std::size_t sent = 0;  // of the line buffer
};

void collect(Listing& listing, char byte) {
    if (byte == '\t') byte = ' ';
    if (byte == dos::end_of_file_mark) byte = '\0';
    listing.line_buffer += byte;
    if (++listing.column > max_column || byte == '\n') {
        ++listing.lines;
        listing.column = 0;
    }
}

// A NUL hides the rest of its piece. False when Ctrl-K has been typed.
bool send_collected(Listing& listing) {
    const std::string_view piece = std::string_view(listing.line_buffer).substr(listing.sent);
    door_print_ansi(dos::before_first(piece, '\0'));
    if (listing.line_buffer.size() == line_buffer_size) listing.line_buffer.clear();
    listing.sent = listing.line_buffer.size();
    reset_inactivity();
    return !check_ctrl_k();
}

// False when the reader has seen enough.
bool pause_at_page_end(Listing& listing) {
    if (listing.lines != door_state.page_length) {
        door_state.minute_tick = false;
        return true;
    }
    listing.lines = 0;
    const MoreAnswer answer = more_prompt();
    if (answer == MoreAnswer::nonstop) listing.paged = false;
    return answer != MoreAnswer::stop;
}

// False when the listing is to end.
bool list_block(Listing& listing, std::string_view block) {
    while (!block.empty()) {
        if (door_state.exit_requested || serial_state.ctrl_k_received) return false;
        collect(listing, block.front());
        block.remove_prefix(1);

        const bool piece_complete =
            listing.paged || block.empty() || listing.line_buffer.size() == line_buffer_size;
        if (piece_complete && !send_collected(listing)) return false;
        if (listing.paged && !block.empty() && !pause_at_page_end(listing)) return false;
    }
    door_state.minute_tick = false;
    return true;
}

void list_file(dos::File& file, bool paged) {
    Listing listing = {.paged = paged && door_state.page_length != 0};
    const std::span<char> buffer = door_buffer_ptr_get();
    const std::span<char> block = buffer.first(std::min(buffer.size(), block_size));
    ctrl_k_abort_on();
    while (const std::size_t length = file.read(block).value_or(0)) {
        if (!list_block(listing, {block.data(), length})) return;
    }
}

}  // namespace

int page_text_file(std::string_view path) {
    door_newline();
    const pc::video::Attribute attribute = get_attr();
    const bool nonstop = next_token() && means_nonstop(door_state.input_token);

    dos::File file(path);
    if (file) {
        list_file(file, !nonstop);
    } else {
        door_print(door_state.pager_error_text);
    }

    set_attr(attribute);
    door_state.input_line.clear();
    ctrl_k_abort_off();
    return file ? 0 : pager_cannot_open;
}

}  // namespace door
