// Any bytes in the three readers of escape sequences: the runtime's interpreter, the console
// driver, and the decoder of a terminal's keys.
#include "bench/fuzz/harness/target.h"
#include "door/runtime/ansi.h"
#include "platform/dos/ansi_driver.h"
#include "platform/dos/console.h"
#include "platform/dos/system.h"
#include "platform/pc/key_decoder.h"
#include "tests/fake_host/fake_host.h"

namespace fuzz {
namespace {

// `interpret` both sets its window to this height and holds the cursor to it, while
// `drive_console` uses the full height of the screen.
constexpr int rows_above_status = 23;

// Lives as long as the process, so `dos::boot` runs before the first input only, however many
// follow.
bool booted = false;

// Rows and columns count from 1, and both limits belong to the window.
void require_cursor_within(int rows) {
    const int row = dos::console::cursor_row();
    const int column = dos::console::cursor_column();
    require(row >= 1 && row <= rows && column >= 1 && column <= pc::video::columns,
            "the cursor has left the window");
}

// The context's text is set to the whole input, with no sequence or parameters left from the run
// before.
void interpret(std::string_view input, bool colours_on) {
    dos::console::set_window(1, 1, pc::video::columns, rows_above_status);
    door::ansi_context = {.ansi_text_ptr = input, .ansi_sequence = {}, .ansi_params = {}};
    // A reference into the context, not a copy: whatever `ansi_dispatch` takes from the context's
    // text is gone from this loop too.
    for (std::string_view& text = door::ansi_context.ansi_text_ptr; !text.empty();) {
        const char character = text.front();
        text.remove_prefix(1);
        if (character == pc::key::escape) {
            door::ansi_dispatch(colours_on);
        } else {
            dos::console::write({&character, 1});
        }
        // Tested after every step, since a later sequence could bring a stray cursor back and hide
        // the fault.
        require_cursor_within(rows_above_status);
    }
}

void drive_console(std::string_view input) {
    dos::console::set_window(1, 1, pc::video::columns, pc::video::rows);
    for (const char character : input) dos::ansi_driver::put(character);
    require_cursor_within(pc::video::rows);
}

// A length of 0 says that the bytes may be the start of a longer key, which is an answer only
// while `more_may_come` is set. Without it each pass must take at least one byte, so the loop
// comes to an end.
void decode_keys(std::string_view input, pc::keyboard::DecodingRules rules) {
    while (!input.empty()) {
        const std::size_t length = pc::keyboard::decode_key(input, rules).length;
        if (length == 0) return require(rules.more_may_come, "the keyboard is stuck");
        require(length <= input.size(), "a key is longer than its bytes");
        input.remove_prefix(length);
    }
}

}  // namespace

const int mutations_in_tests = 500;

std::vector<std::string> seeds() {
    return {"\033[2J\033[12;40H\033[1;5;33;44mText\033[s\033[3A\033[99C\033[K\033[u\033[6n\r\n",
            "\033[=7h\033[?7l\033[0;68;\"DIR\";13p\033[99999999999;;f\033[2B\033[D\t\b\a",
            "\033OP\033[1;5C\033[3;3~\033[27u\033[[A\033x\033\033\xC3\xA9\xE2\x94\x80\xF0\x9F\x98"};
}

// One flag serves two readers: it is `colours_on` for the interpreter and `more_may_come` for the
// decoder.
void try_input(std::string_view input) {
    if (!std::exchange(booted, true)) dos::boot(pc::Role::utility);
    for (const bool flag : {false, true}) {
        interpret(input, flag);
        decode_keys(input, {.more_may_come = flag, .alt_letters = true});
        decode_keys(input, {.more_may_come = flag, .alt_letters = false});
    }
    drive_console(input);
    fake_host::standard_output();
}

}  // namespace fuzz
