/*
 * Counts lines of output and, when a page is full, stops to ask whether to go on. The question is
 * written twice, as one string of escape sequences for the caller and piece by piece on the local
 * console, and one key answers for both. Afterwards both sides are wiped and the cursors put back,
 * so the interrupted output continues where it stood. The choice is left in `output_state`.
 */
#include "door/app/screen/more_prompt.h"

#include <cstdlib>
#include <utility>

#include "door/app/screen/output.h"
#include "door/runtime/ansi.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/console.h"

// The prompt interrupts `bbs_print`, so it goes to each side by itself instead of through it.

namespace door {
namespace {

std::string callers_prompt() {
    if (!output_state.colours_on) {
        return dos::format("\033[s%s %s%s%s ", prompt(Prompt::more_title),
                           prompt(Prompt::pause_before), prompt(Prompt::enter_key),
                           prompt(Prompt::more_plain_choices));
    }
    return dos::format(
        "\033[s\033[0;1;31m%s \033[32m%s\033%s37m%s\033[32m%s\033[37mS\033[32m%s\033[37mN\033[32m%s"
        "\033[36m ",
        prompt(Prompt::more_title), prompt(Prompt::pause_before), prompt(Prompt::open_bracket),
        prompt(Prompt::enter_key), prompt(Prompt::more_after_enter), prompt(Prompt::more_after_s),
        prompt(Prompt::more_after_n));
}

void draw_local_prompt() {
    const std::pair<pc::video::Colour, std::string_view> pieces[] = {
        {pc::video::light_red, prompt(Prompt::more_title)},
        {pc::video::light_red, " "},
        {pc::video::light_green, prompt(Prompt::open_bracket)},
        {pc::video::white, prompt(Prompt::enter_key)},
        {pc::video::light_green, prompt(Prompt::more_after_enter)},
        {pc::video::white, "S"},
        {pc::video::light_green, prompt(Prompt::more_after_s)},
        {pc::video::white, "N"},
        {pc::video::light_green, prompt(Prompt::more_after_n)},
        {pc::video::light_green, " "},
    };
    for (const auto& [colour, text] : pieces) {
        if (output_state.colours_on) dos::console::set_attribute(colour);
        dos::console::write(text);
    }
    if (output_state.colours_on) dos::console::set_attribute(ansi_context.ansi_attr);
}

pc::KeyCode ask_more() {
    // Set to zero for the prompt and put back below, so the interrupted output finds its count
    // unchanged.
    const int param_count = std::exchange(ansi_context.ansi_param_count, 0);
    remote_print(callers_prompt());
    ansi_save_position();
    draw_local_prompt();

    const pc::KeyCode answer = wait_for_one_of("SN\r");

    // Goes back to the position that `callers_prompt` saved with its leading `\033[s`, then erases
    // to the end of the line.
    remote_print("\033[u\033[K");
    ansi_restore_position();
    ansi_erase_line();
    ansi_context.ansi_param_count = param_count;
    return answer;
}

}  // namespace

// False tells that S was chosen. With a page length of 23, calls 1 to 23 pass and the 24th asks;
// the count then restarts at 0, so 23 more pass.
bool count_line_for_more() {
    if (output_state.more_page_length == 0) return true;
    if (++output_state.more_line_count <= output_state.more_page_length) return true;

    switch (ask_more()) {
        case key_exit_request: std::exit(EXIT_FAILURE);
        case 'S': output_state.more_stop = true; return false;
        // Zero turns paging off: later calls return at the first test.
        case 'N': output_state.more_page_length = 0; break;
        default: break;
    }
    output_state.more_line_count = 0;
    return true;
}

}  // namespace door
