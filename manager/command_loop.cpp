#include "manager/command_loop.h"

#include <cstdlib>

#include "manager/deletion.h"
#include "manager/field_edit.h"
#include "manager/help.h"
#include "manager/memo_viewer.h"
#include "manager/navigation.h"
#include "manager/number_entry.h"
#include "manager/record_entry.h"
#include "manager/screen.h"
#include "manager/search.h"
#include "manager/table.h"
#include "manager/view.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

constexpr std::string_view command_prompt =
    "\n\nEdit[#], [G]o, [+], [-], [N]ext, [P]rev, [D]el, [U]ndel, [M]emo, [A]dd, [H]elp"
    "\n[S]earch, [J]ump, [E]dit, [L]ines, [C]lean, [I]nfo, [B]rowse, [Q]uit";

// The work screen needs a record to stand on.
void add_first_record() {
    print(Ink::warning, "\nThere are NO RECORDS in this database.");
    if (!ask_yes("\nDo you wish to Add a record? (Y/N) ")) std::exit(EXIT_SUCCESS);
    add_command();
}

void show_prompt() {
    print_bracketed(command_prompt, Ink::question, Ink::normal);
    print(Ink::normal, " : ");
    if (search_mode()) {
        dos::print("\nOr Type S to Continue [S]earching or Type Q to [Q]uit Search Mode...");
    }
}

void quit_command() {
    if (!search_mode()) std::exit(EXIT_SUCCESS);
    leave_search_mode();
}

// A record's number in the browse view, a field's in the record view.
void number_command(pc::KeyCode first_digit) {
    const std::int32_t typed_number = read_digit_entry(
        first_digit, view_state.browse_mode ? table_state.table_record_count : field_count());
    if (typed_number == 0) return;
    if (!view_state.browse_mode) return field_edit_mode(typed_number - 1);

    view_state.current_record = typed_number;
    view_state.browse_mode = false;
    view_state.jumped_position = true;
}

void dispatch_browse_key(pc::KeyCode command_key) {
    switch (command_key) {
        case pc::key::right: return next_fields();
        case pc::key::left: return previous_fields();
        case pc::key::page_down: return next_records();
        case pc::key::page_up: return previous_records();
        case pc::key::down: return move_by_records(1);
        case pc::key::up: return move_by_records(-1);
        case pc::key::end: return last_records();
        case pc::key::home: view_state.current_record = 1; return;
        case pc::key::ctrl_right: return start_page_at(view_state.last_browse_column);
        case pc::key::ctrl_left: return start_page_at(0);
        default: return;
    }
}

void dispatch(pc::KeyCode command_key) {
    if (view_state.browse_mode && pc::is_extended(command_key)) {
        return dispatch_browse_key(command_key);
    }
    if (dos::is_digit(command_key)) return number_command(command_key);

    switch (dos::upper_case(command_key)) {
        case 'N': return next_records();
        case 'P': return previous_records();
        case '+':
        case '=':
        case pc::key::page_down: return next_fields();
        case '-':
        case pc::key::page_up: return previous_fields();
        case 'B':
        case pc::key::enter: return toggle_view();
        case 'I': view_state.show_field_tags = !view_state.show_field_tags; return;
        case 'A': return add_command();
        case 'E': return reenter_command();
        case 'D': return delete_command();
        case 'U': return recall_command();
        case 'C': return pack_command();
        case 'M': return memo_viewer();
        case 'S': return search_command();
        case 'J': return jump_command();
        case 'G': return go_command();
        case 'L': return lines_command();
        case 'H': return help_command();
        case 'Q': return quit_command();
        default: return;
    }
}

}  // namespace

void command_loop() {
    if (table_state.table_record_count == 0) add_first_record();
    ask_key("\n\n*** PRESS ANY KEY TO CONTINUE ***");
    while (true) {
        draw_page();
        show_prompt();
        dispatch(read_key());
    }
}

}  // namespace manager
