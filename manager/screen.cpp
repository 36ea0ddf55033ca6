#include "manager/screen.h"

#include <array>
#include <cstdlib>

#include "platform/dos/console.h"
#include "platform/dos/text.h"
#include "platform/pc/interrupts.h"

namespace manager {
namespace {

constexpr std::array<std::string_view, 16> console_colours = {
    "\x1b[0m\x1b[34m", "\x1b[0m\x1b[32m", "\x1b[0m\x1b[36m", "\x1b[0m\x1b[31m",
    "\x1b[0m\x1b[35m", "\x1b[1m\x1b[35m", "\x1b[0m\x1b[33m", "\x1b[1m\x1b[30m",
    "\x1b[0m\x1b[37m", "\x1b[1m\x1b[34m", "\x1b[1m\x1b[32m", "\x1b[1m\x1b[36m",
    "\x1b[1m\x1b[31m", "\x1b[1m\x1b[35m", "\x1b[1m\x1b[33m", "\x1b[1m\x1b[37m",
};

}  // namespace

void set_console_colour(Ink ink) {
    dos::write_text(console_colours[static_cast<std::size_t>(ink)]);
}

void print_bracketed(std::string_view text, Ink outside, Ink inside) {
    set_console_colour(outside);
    for (const char character : text) {
        if (character == ']') set_console_colour(outside);
        dos::print("%c", character);
        if (character == '[') set_console_colour(inside);
    }
}

void newline_normal() {
    print(Ink::plain, "\n");
}

void print_char_run(char character, int count) {
    for (int written = 0; written < count; ++written) dos::put_character(character);
}

void print_full_rule() {
    newline_normal();
    print_char_run(horizontal_line, pc::video::columns);
}

void rub_out(std::size_t count) {
    while (count-- > 0) dos::write_text("\b \b");
}

void beep() {
    dos::put_character('\a');
}

void show_screen_now() {
    pc::delay(std::chrono::milliseconds::zero());
}

pc::KeyCode read_key() {
    if (const auto key = dos::console::read_key()) return *key;
    std::exit(pc::break_requested() ? EXIT_FAILURE : EXIT_SUCCESS);
}

pc::KeyCode ask_key(std::string_view question) {
    print(Ink::question, "%s", question);
    return dos::upper_case(read_key());
}

bool ask_yes(std::string_view question) {
    return ask_key(question) == 'Y';
}

void prompt(std::string_view question) {
    print(Ink::question, "%s", question);
    set_console_colour(Ink::value);
}

}  // namespace manager
