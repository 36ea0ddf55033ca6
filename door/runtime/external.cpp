#include "door/runtime/external.h"

#include <string>

#include "door/runtime/door_state.h"
#include "door/runtime/local_screen.h"
#include "door/runtime/output.h"
#include "door/runtime/serial/port_driver.h"
#include "door/runtime/serial/serial.h"
#include "door/runtime/serial/uart_port.h"
#include "door/runtime/status_area.h"
#include "door/runtime/timer_watch.h"
#include "platform/dos/program.h"
#include "platform/dos/system.h"

namespace door {
namespace {

pc::video::Attribute saved_external_attr = 0;

// Gives the attribute to come back to.
pc::video::Attribute enter_shell() {
    door_newline();
    set_timer_busy(true);
    window_open_full();
    return get_attr();
}

void leave_shell(pc::video::Attribute attribute) {
    set_attr(attribute);
    // The other program may have set the UART to its own liking.
    if (line_open() && &port_driver() == &uart_driver) uart_init();
    set_timer_busy(false);
    status_clear();
    status_update();
    door_newline();
}

}  // namespace

void before_external() {
    saved_external_attr = enter_shell();
    serial_close();
}

void after_external() {
    serial_open(door_state.com_port);
    leave_shell(saved_external_attr);
}

int run_program(std::string_view name, std::string_view argument) {
    const pc::video::Attribute attribute = enter_shell();
    const int result = dos::run_program(name, {std::string(argument)});
    leave_shell(attribute);
    return result;
}

void dos_shell() {
    door_newline();
    door_print_ansi(door_state.prompt_texts[prompt_shell_out]);

    const pc::video::Attribute attribute = enter_shell();
    if (const auto shell = dos::environment_variable("COMSPEC")) dos::run_interactive(*shell);
    leave_shell(attribute);

    door_print_ansi(door_state.prompt_texts[prompt_shell_back]);
    door_newline();
}

}  // namespace door
