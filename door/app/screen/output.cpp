#include "door/app/screen/output.h"

#include <algorithm>
#include <string>

#include "door/app/screen/more_prompt.h"
#include "door/runtime/ansi.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/console.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::string_view tab_blanks = "        ";

// Added to a `Colour`, these give its ANSI number.
constexpr int foreground_base = 29;
constexpr int background_base = 39;

int ansi_number(int base, Colour colour) {
    return base + static_cast<int>(colour);
}

// The caller's side goes out in as few pieces as can be, since each starts the transmitter anew.
class BothSides {
public:
    ~BothSides() { send(); }

    void show(std::string_view text) {
        dos::console::write(text);
        for_caller_ += text;
    }

    // The text begins just past an ESC. Gives what is left of it after the sequence.
    std::string_view pass_sequence(std::string_view text) {
        ansi_context.ansi_text_ptr = text;
        ansi_dispatch(output_state.colours_on);
        for_caller_ += ansi_context.ansi_sequence;
        return ansi_context.ansi_text_ptr;
    }

    void send() {
        if (!for_caller_.empty()) remote_print(for_caller_);
        for_caller_.clear();
    }

private:
    std::string for_caller_;
};

bool needs_attention(char character) {
    return character == '\033' || character == '\t' || character == '\n' || character == '\0';
}

std::string_view plain_start_of(std::string_view text) {
    return {text.begin(), std::ranges::find_if(text, needs_attention)};
}

}  // namespace

std::string shown_as_text(std::string_view text) {
    std::string shown(text);
    std::ranges::replace_if(
        shown, [](char byte) { return !pc::key::is_typable(static_cast<unsigned char>(byte)); },
        ' ');
    return shown;
}

void bbs_print(std::string_view text) {
    BothSides sides;
    while (!text.empty()) {
        if (const std::string_view plain = plain_start_of(text); !plain.empty()) {
            sides.show(plain);
            text.remove_prefix(plain.size());
            continue;
        }
        const char control = text.front();
        text.remove_prefix(1);
        switch (control) {
            case '\033': text = sides.pass_sequence(text); break;
            case '\t': sides.show(tab_blanks); break;
            case '\n':
                sides.show("\n");
                sides.send();  // before any More prompt
                if (!count_line_for_more()) return;
                break;
            default: return;  // a NUL ends the text
        }
    }
}

void bbs_printf(Prompt which) {
    bbs_printf(prompt(which));
}

void print_repeated(char character, int count) {
    const std::string run(static_cast<std::size_t>(std::max(count, 0)), character);
    if (output_state.call_started) {
        bbs_print(run);
    } else {
        dos::console::write(run);
    }
}

void clear_screen() {
    dos::console::clear();
    remote_print("\033[2J");
}

void send_char(char character) {
    remote_print({&character, 1});
}

pc::KeyCode press_any_key() {
    bbs_printf("\r\n\033[1;40;32;m%s\033%s37m%s\033[32m%s ", prompt(Prompt::pause_before),
               prompt(Prompt::open_bracket), prompt(Prompt::enter_key),
               prompt(Prompt::pause_after));
    return wait_key();
}

pc::KeyCode wait_for_one_of(std::string_view keys) {
    for (;;) {
        const pc::KeyCode key = dos::upper_case(wait_key());
        if (key == key_exit_request) return key;
        if (!pc::is_extended(key) && keys.find(static_cast<char>(key)) != keys.npos) return key;
    }
}

void ansi_rubout(int count) {
    for (int i = 0; i < count; ++i) bbs_print("\033[1D \033[1D");
}

void ansi_left(int count) {
    bbs_printf("\033[%dD", count);
}

void ansi_right(int count) {
    bbs_printf("\033[%dC", count);
}

void ansi_up(int count) {
    bbs_printf("\033[%dA", count);
}

void ansi_down(int count) {
    bbs_printf("\033[%dB", count);
}

void ansi_goto(int column, int row) {
    bbs_printf("\033[%d;%dH", row, column);
}

void ansi_save_cursor() {
    bbs_print("\033[s");
}

void ansi_restore_cursor() {
    bbs_print("\033[u");
}

void ansi_clear_eol() {
    bbs_print("\033[K");
}

void ansi_color_pair(Colour foreground, Colour background) {
    bbs_printf("\033[%d;%dm", ansi_number(foreground_base, foreground),
               ansi_number(background_base, background));
}

void ansi_fg(Colour colour) {
    bbs_printf("\033[%dm", ansi_number(foreground_base, colour));
}

void ansi_bg(Colour colour) {
    bbs_printf("\033[%dm", ansi_number(background_base, colour));
}

void ansi_bold() {
    bbs_print("\033[1m");
}

void ansi_reset() {
    bbs_print("\033[0m");
}

void ansi_blink() {
    bbs_print("\033[5m");
}

}  // namespace door
