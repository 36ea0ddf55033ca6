// A program on the real host, for its tests. It shows a picture, and until Ctrl-Break or the loss
// of the carrier it echoes the caller over the kind of port that its argument names.
#include "../../pc/test_port.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/video.h"

namespace {

using namespace pc;
using test_port::Kind;

constexpr int carrier_lost = 7;

// Leaves the cursor just behind the text. Nothing is wrapped or cut, so the text has to fit the
// row.
void write_row(int row, std::string_view text, video::Attribute attribute = video::plain) {
    int column = 0;
    for (const char character : text) video::put_cell({row, column++}, {character, attribute});
    video::move_cursor({row, column});
}

void show_picture() {
    write_row(0, "top");
    write_row(24, "\xC9\xCD\xBB", video::attribute(video::yellow, video::blue) | video::blink);
}

void show_next_key() {
    // Peeks first, because the BIOS read waits until there is a key. The zero flag means that none
    // is there.
    if (call_interrupt(keyboard_vector, {.ah = keyboard::bios_peek}).zero) return;
    const Registers key = call_interrupt(keyboard_vector, {.ah = keyboard::bios_read});
    // An extended key has 0 in AL, so all of AX is shown: Up is 0x4800, or 18432. The blanks wipe
    // the digits of a longer number shown before.
    write_row(2, "key " + std::to_string(key.al != 0 ? key.al : key.ax()) + "    ");
}

int run_locally() {
    while (!break_requested()) {
        show_next_key();
        wait_for_interrupt();
    }
    return 0;
}

void echo(std::string_view bytes) {
    for (const char byte : bytes) {
        // Asked before each single byte, so the fall of CTS is noticed in the middle of a block
        // too.
        if (!test_port::modem_line(uart::msr_cts)) write_row(2, "CTS fell");
        test_port::send({&byte, 1});
    }
}

int run_call(Kind kind) {
    test_port::open(kind);
    while (!break_requested()) {
        // Read before the bytes are fetched. The other way round, bytes that arrived between the
        // two calls could be dropped when the carrier is found lost.
        const bool carrier = test_port::modem_line(uart::msr_dcd);
        const std::string bytes = test_port::receive();
        echo(bytes);
        if (!carrier) return carrier_lost;
        // Waits only after an empty read, so a steady stream is echoed without pauses.
        if (bytes.empty()) wait_for_interrupt();
    }
    return 0;
}

}  // namespace

int main(int, char* arguments[]) {
    power_on(Role::door);
    show_picture();
    if (!screen_visible()) write_plain_error("unseen\n");

    // An argument is required, and a name that is not known here selects the digiboard.
    const std::string_view port = arguments[1];
    if (port == "local") return run_locally();
    return run_call(port == "uart"     ? Kind::uart
                    : port == "fossil" ? Kind::fossil
                                       : Kind::digiboard);
}
