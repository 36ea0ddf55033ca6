#include "platform/dos/ansi_driver.h"
#include "platform/dos/drives.h"
#include "platform/dos/error.h"
#include "platform/dos/screen_access.h"
#include "platform/dos/standard_output.h"
#include "platform/dos/system.h"
#include "platform/pc/interrupts.h"

namespace dos {
namespace {

void serve_write(pc::Registers& registers) {
    if (registers.bl != standard_output_handle && registers.bl != standard_error_handle) {
        registers.carry = true;
        registers.set_ax(static_cast<unsigned>(Error::invalid_handle));
        return;
    }
    const std::string_view bytes = registers.text.substr(0, registers.cx());
    for (const char character : bytes) ansi_driver::put(character);
    registers.set_ax(bytes.size());
}

void serve_dos(pc::Registers& registers) {
    registers.carry = false;
    if (registers.ah == output_character) {
        ansi_driver::put(static_cast<char>(registers.dl));
    } else if (registers.ah == write_to_handle) {
        serve_write(registers);
    } else if (registers.ax() == set_date) {
        registers.al = invalid_date;  // the host's date is not ours to set
    }
}

void serve_multiplex(pc::Registers& registers) {
    if (registers.ax() == share_query) registers.al = multiplex_installed;
}

}  // namespace

// The settings are checked before the terminal and the line are taken, so that a refusal leaves
// both as they were.
void boot(pc::Role role) {
    check_drive_settings();
    pc::power_on(role);
    pc::set_int_vector(pc::dos_vector, serve_dos);
    pc::set_int_vector(pc::multiplex_vector, serve_multiplex);
    if (role == pc::Role::utility && !pc::screen_visible()) start_transcript();
}

}  // namespace dos
