#include "door/runtime/hooks.h"

#include <algorithm>

#include "door/runtime/door_state.h"
#include "door/runtime/local_screen.h"
#include "door/runtime/timer_watch.h"
#include "platform/dos/standard_output.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/video.h"

namespace door {
namespace {

// An interrupt vector, and the handler that it held before ours.
struct Hook {
    std::uint8_t vector;
    pc::InterruptHandler previous = nullptr;

    void install(pc::InterruptHandler handler) {
        if (previous) return;
        previous = pc::get_int_vector(vector);
        pc::set_int_vector(vector, handler);
    }

    void remove() {
        if (previous) pc::set_int_vector(vector, previous);
        previous = nullptr;
    }
};

Hook timer_hook{pc::timer_vector};
Hook video_hook{pc::video_vector};
Hook dos_hook{pc::dos_vector};
Hook break_hook{pc::break_vector};

// The previous handler acknowledges the tick.
void timer_handler(pc::Registers& registers) {
    watch_tick();
    timer_hook.previous(registers);
}

void ctrl_break_handler(pc::Registers&) {
    request_exit();
}

// A line feed on the window's last row must not scroll the status rows away.
bool line_feed_scrolled_window(char character, pc::Registers& registers) {
    if (character != '\n' || screen_cursor_row() - 1 < screen_window.window_bottom_row) {
        return false;
    }
    scroll_window(1);
    registers.carry = false;
    return true;
}

// A program that asks for the same row below the window again means the line it already got.
void keep_cursor_in_window(std::uint8_t& row) {
    if (row <= screen_window.window_bottom_row) return;
    if (row != screen_window.last_clamped_row) scroll_window(1);
    screen_window.last_clamped_row = row;
    row = screen_window.window_bottom_row;
}

void window_video_hook(pc::Registers& registers) {
    switch (registers.ah) {
        case pc::video::bios_teletype:
            if (line_feed_scrolled_window(static_cast<char>(registers.al), registers)) return;
            break;
        case pc::video::bios_scroll_up:
            registers.dh = std::min(registers.dh, screen_window.window_bottom_row);
            break;
        case pc::video::bios_write_cell: set_attr(registers.bl); break;
        case pc::video::bios_set_cursor: keep_cursor_in_window(registers.dh); break;
    }
    video_hook.previous(registers);
}

bool writes_to_console(const pc::Registers& registers) {
    return registers.ah == dos::write_to_handle && (registers.bl == dos::standard_output_handle ||
                                                    registers.bl == dos::standard_error_handle);
}

// A write goes out a character at a time, so that each of its line feeds passes here.
void window_dos_hook(pc::Registers& registers) {
    if (writes_to_console(registers)) {
        local_puts(registers.text.substr(0, registers.cx()));
        registers.set_ax(registers.cx());
        registers.carry = false;
    } else if (registers.ah != dos::output_character ||
               !line_feed_scrolled_window(static_cast<char>(registers.dl), registers)) {
        dos_hook.previous(registers);
    }
}

}  // namespace

void install_hooks() {
    const pc::InterruptsOff interrupts_off;
    timer_hook.install(timer_handler);
    if (!door_state.status_area_off) {
        video_hook.install(window_video_hook);
        dos_hook.install(window_dos_hook);
    }
    break_hook.install(ctrl_break_handler);
}

void remove_hooks() {
    const pc::InterruptsOff interrupts_off;
    for (Hook* hook : {&timer_hook, &video_hook, &dos_hook, &break_hook}) hook->remove();
}

}  // namespace door
