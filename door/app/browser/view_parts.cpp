/*
 * Prints key hints and rules piece by piece, as a change of colour needs a print of its own.
 */
#include "door/app/browser/view_parts.h"

#include "door/app/browser/search_levels.h"
#include "door/app/screen/output.h"
#include "door/runtime/output.h"

namespace door {

void show_key_hint(std::string_view key, Prompt meaning) {
    print_in(Colour::yellow, Prompt::open_bracket);
    print_in(Colour::red, "%s", key);
    print_in(Colour::yellow, meaning);
}

void show_header_keys(Prompt other_view, Prompt level_down) {
    print_in(Colour::yellow, "  %s", prompt(Prompt::open_bracket));
    print_in(Colour::red, Prompt::enter_key);
    print_in(Colour::yellow, "%s  ", prompt(other_view));
    if (at_result_level()) show_key_hint("R", level_down);
    // R needs a result level and F a level above, so a header may show both, one or neither; the
    // blanks part them when R came first.
    if (!below_highest_level()) return;
    if (at_result_level()) bbs_print("  ");
    show_key_hint("F", Prompt::level_up);
}

void show_rule() {
    door_newline();
    ansi_fg(Colour::white);
    print_repeated(rule_character, line_width);
}

}  // namespace door
