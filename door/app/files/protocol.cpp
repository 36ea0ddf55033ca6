/*
 * Keeps the table of protocols and the caller's choice among them. The choice lives in
 * door_state.default_protocol as a letter, which callers_protocol looks up in the table each time;
 * select_protocol shows the offers, reads a letter until one is valid and stores it. The letter N
 * is stored like the others but matches no entry, so it reads back as no protocol.
 */
#include "door/app/files/protocol.h"

#include <algorithm>
#include <array>

#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/door_state.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// clang-format off
constexpr std::array<Protocol, 6> protocols = {{
    //    offer                     name                send  receive  1K     names
    {'Z', Prompt::offer_zmodem,     Prompt::zmodem,     "sz", "rz",    false, true},
    {'Y', Prompt::offer_ymodem,     Prompt::ymodem,     "sb", "rb",    false, true},
    {'G', Prompt::offer_ymodem_1k,  Prompt::ymodem_1k,  "sb", "rb",    true,  true},
    {'X', Prompt::offer_xmodem,     Prompt::xmodem,     "sx", "rx",    false, false},
    {'C', Prompt::offer_xmodem_crc, Prompt::xmodem_crc, "sx", "rx",    false, false},
    {'O', Prompt::offer_xmodem_1k,  Prompt::xmodem_1k,  "sx", "rx",    true,  false},
}};
// clang-format on

constexpr char no_protocol = 'N';
// Offered and accepted from the main menu alone, where it is stored as N.
constexpr char select_later = 'S';

const Protocol* find_protocol(char letter) {
    const auto found = std::ranges::find(protocols, dos::upper_case(letter), &Protocol::letter);
    // The pointer leads into the constant table, so it stays valid for the whole run.
    return found == protocols.end() ? nullptr : &*found;
}

void offer_protocols(AskedFrom from) {
    ansi_fg(Colour::white);
    door_newline();
    door_newline();
    bbs_printf(Prompt::protocols_title);

    ansi_fg(Colour::cyan);
    door_newline();
    for (const Protocol& protocol : protocols) {
        door_newline();
        bbs_printf(protocol.offer);
    }
    if (from == AskedFrom::main_menu) bbs_printf("\r\n%s", prompt(Prompt::offer_select_later));

    ansi_fg(Colour::green);
    door_newline();
    door_newline();
    bbs_printf("%s ", prompt(Prompt::ask_protocol));
}

char read_protocol_letter(AskedFrom from) {
    for (;;) {
        ansi_fg(Colour::cyan);
        const char letter = input_letter();
        if (letter == select_later && from == AskedFrom::main_menu) return no_protocol;
        // N is accepted wherever the question is asked. S asked for during a transfer matches no
        // entry and ends in the refusal below.
        if (letter == no_protocol || find_protocol(letter)) return letter;

        print_line_in(Colour::red, "%s ", prompt(Prompt::no_such_protocol));
    }
}

}  // namespace

const Protocol* callers_protocol() {
    const std::string& name = door_state.default_protocol;
    // The empty string must be caught first, as it has no front character.
    return name.empty() ? nullptr : find_protocol(name.front());
}

void select_protocol(AskedFrom from) {
    offer_protocols(from);
    // Replaces the whole string with this one character.
    door_state.default_protocol = read_protocol_letter(from);
    last_result = 0;
    door_newline();
}

}  // namespace door
