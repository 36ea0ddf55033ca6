#include "door/runtime/keys.h"

#include <tuple>
#include <utility>

#include "door/runtime/call_time.h"
#include "door/runtime/door_state.h"
#include "door/runtime/serial/port_driver.h"
#include "door/runtime/serial/serial.h"
#include "door/runtime/status_area.h"
#include "door/runtime/sysop_keys.h"
#include "door/runtime/timer_watch.h"
#include "platform/pc/interrupts.h"

namespace door {
namespace {

// Some terminals put this between the NUL and the scan code of an extended key.
constexpr std::uint8_t ignored_after_nul = 0x0E;

pc::KeyCode last_key_value = no_key;
bool remote_ext_prefix = false;  // the caller has sent NUL, and a scan code is next

pc::Registers call_keyboard(std::uint8_t function) {
    return pc::call_interrupt(pc::keyboard_vector, {.ah = function});
}

// No key, too, when a hot key took it.
pc::KeyCode poll_keyboard() {
    if (call_keyboard(pc::keyboard::bios_peek).zero) return no_key;
    const pc::Registers typed = call_keyboard(pc::keyboard::bios_read);
    pc::KeyCode key = typed.al;
    if (key == 0) key = pc::extended_key(typed.ah);
    if (pc::is_extended(key) && sysop_hotkey(key)) key = no_key;
    reset_inactivity();
    return key;
}

void keep_call_alive() {
    check_time_left();
    if (door_state.minute_tick) status_update();
}

}  // namespace

pc::KeyCode door_inkey() {
    keep_call_alive();
    const pc::KeyCode key = local_getkey();
    return key != no_key ? key : remote_getkey();
}

pc::KeyCode wait_key() {
    door_state.minute_tick = false;
    for (;;) {
        const pc::KeyCode key = door_inkey();
        if (door_state.exit_requested) return key_exit_request;
        if (key != no_key) return key;
        wait_for_input();
    }
}

pc::KeyCode local_getkey() {
    last_key_value = poll_keyboard();
    door_state.ext_key_code = local_ext_key() ? last_key_value : no_key;
    return last_key_value;
}

pc::KeyCode remote_getkey() {
    if (rx_count() == 0) return no_key;
    const auto byte = static_cast<std::uint8_t>(rx_dequeue());
    if (!remote_ext_prefix) {
        remote_ext_prefix = byte == 0;
        return byte;
    }
    if (byte == ignored_after_nul) return no_key;
    remote_ext_prefix = false;
    door_state.ext_key_code = pc::extended_key(byte);
    return pc::key::enter;
}

bool check_key(pc::KeyCode key) {
    return door_inkey() == key;
}

bool check_ctrl_k() {
    if (check_key(pc::key::ctrl('K'))) return true;
    port_driver().poll_ctrl_k();
    return serial_state.ctrl_k_received;
}

pc::KeyCode last_key() {
    return last_key_value;
}

bool local_ext_key() {
    return pc::is_extended(last_key_value);
}

void wait_for_input() {
    if (!line_open() && !pc::keyboard::attached()) {
        request_exit();
    } else if (rx_count() == 0) {
        pc::wait_for_interrupt();
    }
}

void poll_during_output() {
    // A chat polls both sides.
    const auto before = std::pair(door_state.ext_key_code, last_key_value);
    keep_call_alive();
    poll_keyboard();
    std::tie(door_state.ext_key_code, last_key_value) = before;
}

}  // namespace door
