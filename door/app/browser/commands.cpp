#include "door/app/browser/commands.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "door/app/browser/browser_state.h"
#include "door/app/browser/command_prompt.h"
#include "door/app/browser/download_command.h"
#include "door/app/browser/field_edit.h"
#include "door/app/browser/movement.h"
#include "door/app/browser/record_commands.h"
#include "door/app/browser/search.h"
#include "door/app/browser/search_levels.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/app/screen/screen_files.h"
#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"
#include "platform/dos/text.h"

namespace door {
namespace {

void show_help() {
    clear_screen();
    ansi_fg(Colour::yellow);
    if (show_paged_screen_file("help")) press_any_key();
}

void start_or_continue_search() {
    if (result_levels() < max_result_levels) return search();
    print_in(Colour::red, "\r\n%s ", prompt(Prompt::too_many_levels));
    press_any_key();
}

// The largest number with as many digits as `maximum`, and with five at least.
std::int32_t widest_number(std::int32_t maximum) {
    std::int64_t widest = 99'999;
    while (widest < maximum) widest = widest * 10 + 9;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(widest, std::numeric_limits<std::int32_t>::max()));
}

// The digits stand as typed, and a number beyond the last then means the last: kept to the
// digits that fit, 12 of 8 records would be record 1.
std::int32_t read_number_up_to(pc::KeyCode first_key, std::int32_t maximum) {
    return std::min(read_typed_number(first_key, widest_number(maximum)), maximum);
}

// A number is a record in the table view, and a field in the other.
void obey_number(pc::KeyCode first_key) {
    if (browser_state.table_view) {
        const dbase::record_number record =
            read_number_up_to(first_key, browser_state.browse_count);
        if (record > 0) open_record(record);
    } else {
        const int number = read_number_up_to(first_key, browser_state.field_count());
        if (number > 0) edit_field(number - 1);
    }
}

// Q undoes one thing at a time: the search under way, then the levels, then the browse.
Next quit() {
    if (!search_idle()) {
        end_search();
    } else if (result_levels() > 0) {
        level_stack.quit_search = true;
    } else {
        return Next::leave;
    }
    return Next::redraw;
}

Next obey_ordinary_key(pc::KeyCode key) {
    switch (dos::upper_case(key)) {
        case 'N': next_records(); break;
        case 'P': previous_records(); break;
        case '+':
        case '=': later_fields(); break;
        case '-': earlier_fields(); break;
        case 'B':
        case pc::key::enter: switch_view(); break;
        case 'I': toggle_field_types(); break;
        case 'J': ask_record_to_show(); break;
        case 'G': ask_field_to_show(); break;
        case 'L': ask_page_lines(); break;
        case 'H':
        case '?': show_help(); break;
        case 'S': start_or_continue_search(); break;
        case 'R': show_lower_level(); break;
        case 'F': show_higher_level(); break;
        case 'D': delete_record(); break;
        case 'U': recall_record(); break;
        case 'E': reenter_record(); break;
        case 'A': add_record(); break;
        case 'X': offer_download(); break;
        case 'Q': return quit();
        default: obey_number(key);
    }
    return Next::redraw;
}

}  // namespace

Next obey_command() {
    const pc::KeyCode key = unless_call_ends(wait_key());
    if (door_state.ext_key_code == 0) return obey_ordinary_key(key);
    move_by_extended_key(door_state.ext_key_code);
    return Next::redraw;
}

}  // namespace door
