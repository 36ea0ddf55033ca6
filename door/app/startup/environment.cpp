/*
 * Tests the machine once at start-up, keeps the three answers in one record and later prints them
 * on the start-up list. `check_environment` has to run before `list_environment`, which reads that
 * record and tests nothing itself. Every way of giving up here, for want of memory, file sharing
 * or a configuration, goes through `refuse_to_run`, which alerts the sysop and exits with a
 * failure code.
 */
#include "door/app/startup/environment.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "door/app/screen/output.h"
#include "door/app/startup/local_window.h"
#include "door/app/startup/startup_list.h"
#include "platform/dos/console.h"
#include "platform/dos/system.h"
#include "platform/pc/interrupts.h"

namespace door {
namespace {

struct Environment {
    bool share_loaded = false;
    bool netware_loaded = false;
    bool under_desqview = false;
};

Environment environment;

bool multiplex_answers(std::uint16_t query) {
    // The query travels in AX and the answer comes back in AL; anything but the installed value
    // counts as absent.
    pc::Registers registers;
    registers.set_ax(query);
    return pc::call_interrupt(pc::multiplex_vector, registers).al == dos::multiplex_installed;
}

[[noreturn]] void refuse_to_run(std::string_view reason) {
    dos::console::alert(reason);
    std::exit(EXIT_FAILURE);
}

[[noreturn]] void out_of_memory() {
    std::set_new_handler(nullptr);  // the way out needs a little too
    refuse_to_run("\r\nSorry, Not enough base memory.");
}

}  // namespace

bool share_installed() {
    return multiplex_answers(dos::share_query);
}

bool netware_installed() {
    return multiplex_answers(dos::netware_query);
}

// DOS refuses this as a date; only the task switcher takes it for a greeting.
bool desqview_present() {
    // CX is the year, 0x4445 or 17477, DH the month, 83, and DL the day, 81. Plain DOS answers
    // with its invalid-date code and leaves the clock alone.
    pc::Registers registers{.ch = 'D', .cl = 'E', .dh = 'S', .dl = 'Q'};
    registers.set_ax(dos::set_date);
    return pc::call_interrupt(pc::dos_vector, registers).al != dos::invalid_date;
}

void check_environment() {
    // The answers fill the members by position, so their order must follow the struct's.
    environment = {share_installed(), netware_installed(), desqview_present()};
    // Direct writes to screen memory would bypass DESQview's windows.
    dos::console::set_direct_video(!environment.under_desqview);
    use_window_above_status_area();
    dos::console::set_cursor_shape(pc::video::CursorShape::normal);
    // From here on a failed `new` ends the program with a message instead of throwing.
    std::set_new_handler(out_of_memory);

    if (environment.share_loaded || environment.netware_loaded) return;
    dos::console::clear();
    refuse_to_run(
        "\r\nKIVVEX is a Multi-User Program and requires that DOS SHARE be loaded"
        "\r\nor Novell.  We recommend using SHARE /F:4096 /L:40 for best results.\r\n\r\n");
}

void list_environment() {
    const auto [share, netware, desqview] = environment;
    // The bullet is printed even without SHARE: with NetWare alone it stands before
    // `netware_found`, and with SHARE alone `share_found` is followed by `share_alone`.
    list_line("%s", share ? prompt(Prompt::share_found) : "");
    if (share && netware) dos::console::print(prompt(Prompt::share_and_netware));
    dos::console::print(prompt(netware ? Prompt::netware_found : Prompt::share_alone));
    list_line(desqview ? Prompt::desqview_found : Prompt::direct_video);
}

void show_usage() {
    dos::console::clear();
    ansi_fg(Colour::red);
    refuse_to_run(
        "\r\n***ERROR*** Configuration FILE NOT FOUND!"
        "\r\n\r\nYou must pass the following command line arguments to KIVVEX :"
        "\r\n\r\n  KIVVEX <configuration filename> <node number>"
        "\r\n\r\nThe configuration filename must be a .DBF file.  See KALDRO.DBF for example."
        "\r\nThe node number must correspond to a VALID RECORD # within the configuration"
        "\r\nfile or you can use L for Local operation.\r\n\r\n");
}

}  // namespace door
