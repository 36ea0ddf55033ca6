/*
 * Prints the browser's two lines of keys, with a third while a search is under way, and turns the
 * end of a call into the end of the program. The lines follow the caller's rights, the view and
 * the open result levels, which are asked afresh at each prompt. They settle only what is offered:
 * which keys work is up to `obey_ordinary_key` and the commands it calls.
 */
#include "door/app/browser/command_prompt.h"

#include <cstdlib>

#include "door/app/browser/browser_state.h"
#include "door/app/browser/rights.h"
#include "door/app/browser/search.h"
#include "door/app/browser/search_levels.h"
#include "door/app/startup/config.h"
#include "door/runtime/keys.h"

namespace door {
namespace {

void show_first_line() {
    print_in(Colour::green, "\r\n\r\n%s",
             prompt(may_edit_at_all() ? Prompt::keys_edit : Prompt::open_bracket));
    if (may_edit_at_all()) offer_key("#", Prompt::keys_between);
    offer_key("G", Prompt::keys_go);
    bbs_printf(" %s", prompt(Prompt::open_bracket));
    offer_key("+", Prompt::keys_between);
    offer_key("-", Prompt::keys_between);
    offer_key("N", Prompt::keys_next);
    offer_key("P", Prompt::keys_previous);
    if (may_delete()) {
        offer_key("D", Prompt::keys_delete);
        offer_key("U", Prompt::keys_undelete);
    }
    if (may_download()) offer_key("X", Prompt::keys_download);
    if (may_add_here()) offer_key("A", Prompt::keys_add);
    offer_key("H", Prompt::keys_help);
}

void show_second_line() {
    bbs_printf("\r\n%s", prompt(Prompt::open_bracket));
    offer_key("S", Prompt::keys_search);
    offer_key("J", Prompt::keys_jump);
    if (may_reenter_at_all()) offer_key("E", Prompt::keys_reenter);
    offer_key("L", Prompt::keys_lines);
    if (!browser_state.table_view) offer_key("I", Prompt::keys_info);
    offer_key("B", Prompt::keys_view);
    // Red, and with more text after it, while result tables are open, because `quit` then closes
    // those levels before it can leave the browser.
    print_in(result_levels() > 0 ? Colour::red : Colour::white, "Q");
    print_in(Colour::green, Prompt::keys_quit);
    if (result_levels() > 0) bbs_printf(Prompt::keys_quit_levels);
    print_in(Colour::white, " : ");
}

void show_search_hint() {
    const auto hint = [](std::string_view key, Prompt rest) {
        print_in(Colour::green, key);
        print_in(Colour::white, rest);
    };
    bbs_printf("\r\n%s ", prompt(Prompt::search_hint_start));
    hint("S", Prompt::search_hint_continue);
    hint("S", Prompt::search_hint_or);
    hint(" Q", Prompt::search_hint_quit);
    hint("Q", Prompt::search_hint_end);
}

}  // namespace

void show_command_prompt() {
    show_first_line();
    show_second_line();
    // The hint matches `quit`, where the first Q ends only the search under way.
    if (!search_idle()) show_search_hint();
}

void offer_key(std::string_view key, Prompt rest, Colour rest_colour) {
    print_in(Colour::white, "%s", key);
    print_in(rest_colour, "%s", prompt(rest));
}

pc::KeyCode unless_call_ends(pc::KeyCode key) {
    // `std::exit` does not return, so `obey_command` needs no branch for this key; other keys come
    // back unchanged.
    if (key == key_exit_request) std::exit(EXIT_SUCCESS);
    return key;
}

}  // namespace door
