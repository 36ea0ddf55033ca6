/*
 * Polls the caller and the sysop in turn and echoes their keys through `door_putc`, until the
 * sysop presses ESC, the keyboard is detached or a break is requested.
 */
#include "door/runtime/chat.h"

#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/pc/interrupts.h"

namespace door {
namespace {

void echo(pc::KeyCode key) {
    if (key == no_key || pc::is_extended(key)) return;
    door_putc(static_cast<char>(key));
    if (key == pc::key::enter) door_putc('\n');
}

// A lost carrier does not end the chat: the sysop may still be reading it.
bool sysop_is_there() {
    return pc::keyboard::attached() && !pc::break_requested();
}

void chat_loop() {
    while (sysop_is_there()) {
        echo(remote_getkey());
        const pc::KeyCode key = local_getkey();
        // Tested on the local key alone, so an ESC from the caller does not end the chat.
        if (key == pc::key::escape) return;
        echo(key);
        // After a local key the loop polls again at once, so a burst of typing is not held up.
        if (key == no_key) wait_for_input();
    }
}

}  // namespace

void chat() {
    door_clear_screen();
    door_print_ansi(door_state.prompt_texts[prompt_chat_start]);
    door_newline();
    chat_loop();
    door_clear_screen();
    door_print_ansi(door_state.prompt_texts[prompt_chat_end]);
}

}  // namespace door
