/*
 * Runs the dialogue for one served table: the welcome screen, then one command after another until
 * the caller leaves or goes back to the menu of tables. A typed line may hold several commands;
 * `next_token` supplies them one at a time, and the menu returns only when `input_line` is empty.
 * The rights in `config_record` decide which lines the built-in menu shows, and the commands test
 * them again, since a hidden letter can still be typed.
 */
#include "door/app/startup/main_menu.h"

#include <cstdlib>

#include "door/app/browser/browser.h"
#include "door/app/entry/add_command.h"
#include "door/app/files/protocol.h"
#include "door/app/screen/output.h"
#include "door/app/screen/screen_files.h"
#include "door/app/startup/config.h"
#include "door/app/startup/config_menu.h"
#include "door/app/startup/served_table.h"
#include "door/app/startup/user_info.h"
#include "door/runtime/call_time.h"
#include "door/runtime/door_state.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"

namespace door {
namespace {

// Either right is enough: a caller who may only view needs the browser as much as one who may
// edit.
bool may_browse() {
    return config_record.edit_level != level_none || config_record.view_level != level_none;
}

// True for `went_back` as well as `in_use`, so the way back stays open after a return, until
// `quit_command` resets the state.
bool chosen_from_menu() {
    return config_menu.menu_state != MenuState::unused;
}

void print_after_newlines(int newlines, Prompt line) {
    for (int i = 0; i < newlines; ++i) door_newline();
    bbs_printf(line);
}

// Each optional line brings its own newlines, so a command that is left out takes its spacing with
// it.
void show_built_in_menu() {
    clear_screen();
    ansi_bold();
    print_in(Colour::white, "\r\n%Fs %s :", prompt(Prompt::menu_title), config_record.table_title);
    ansi_fg(Colour::yellow);
    print_after_newlines(2, Prompt::menu_display);
    ansi_fg(Colour::magenta);
    print_after_newlines(1, Prompt::menu_information);
    ansi_fg(Colour::cyan);
    if (may_add()) print_after_newlines(2, Prompt::menu_add);
    if (may_browse()) print_after_newlines(1, Prompt::menu_browse);
    door_newline();
    door_newline();
    print_in(Colour::red, Prompt::menu_colours);
    if (may_download()) print_after_newlines(1, Prompt::menu_protocol);
    ansi_fg(Colour::white);
    print_after_newlines(2, Prompt::menu_quit);
    door_newline();
    if (chosen_from_menu()) bbs_printf(Prompt::menu_go_back);
    door_newline();
}

void show_time_line() {
    print_in(Colour::yellow, Prompt::open_bracket);
    // If `minutes_used` gives 12 and `prior_minutes_used` holds 30, the caller sees 42. The credit
    // is added to the minutes left in the same way.
    print_in(Colour::white, "%d %s ", minutes_used() + door_state.prior_minutes_used,
             prompt(Prompt::minutes_used));
    print_in(Colour::cyan, "%d %s", minutes_left() + door_state.time_credit_minutes,
             prompt(Prompt::minutes_left));
    print_in(Colour::yellow, "%s ", prompt(Prompt::close_bracket));
}

// Enter alone repeats the prompt; an extended key gives an empty line, and so the whole menu again.
void ask_for_commands() {
    // The sysop's own screen replaces the built-in menu entirely, whatever the node's rights are;
    // the built-in one appears when that screen cannot be shown.
    if (!show_screen_file(config_record.menu_screen)) show_built_in_menu();
    ansi_bold();
    ansi_fg(Colour::yellow);
    // The time line is printed inside the loop, so that each repeat of the prompt shows the
    // current minutes.
    do {
        door_newline();
        show_time_line();
        print_in(Colour::green, "%Fs ", prompt(Prompt::ask_command));
        read_line_upper();
    } while (door_state.input_line.empty() && !door_state.exit_requested &&
             door_state.ext_key_code == 0);
}

void refuse_command() {
    print_in(Colour::red, "\r\n%Fs\r\n", prompt(Prompt::not_allowed));
    press_any_key();
}

void add_command() {
    if (!may_add()) {
        print_in(Colour::red, Prompt::not_allowed);
        press_any_key();
        return;
    }
    dbase::record_number current_recno = 0;
    add_records(served_table.main_table_handle, current_recno, dbase::put_mode::append);
}

void browse_command() {
    if (!may_browse()) return refuse_command();
    browse_served_table();
    press_any_key();
}

void display_command() {
    ansi_fg(Colour::cyan);
    // If no file was shown there is nothing to read, and the loop goes on without waiting for a
    // key.
    if (show_paged_screen_file(prompt(Prompt::display_file_name))) press_any_key();
}

void switch_ansi_command() {
    door_state.caller_ansi = !door_state.caller_ansi;
    output_state.colours_on = !output_state.colours_on;
    // `ansi_in_ng` keeps ANSI mode on, whichever way the caller's own setting has just gone.
    set_ansi_mode(door_state.ansi_in_ng || door_state.caller_ansi);
}

void protocol_command() {
    if (!may_download()) return refuse_command();
    clear_screen();
    select_protocol(AskedFrom::main_menu);
}

// Whatever was typed after it is dropped.
void invalid_command() {
    door_newline();
    ansi_fg(Colour::magenta);
    send_char('\a');
    bbs_printf(" '%s' %Fs %s.\r\n", door_state.input_token, prompt(Prompt::not_a_command),
               door_state.caller_first_name);
    press_any_key();
    // The empty line also makes `main_menu` show the whole menu again on its next turn.
    door_state.input_line.clear();
}

MenuOutcome go_back_command() {
    if (!chosen_from_menu()) return MenuOutcome::leave_door;
    // The handles must be closed before another table is chosen, because `open_served_table`
    // resets them without closing anything. `return_to_menu` also replaces the configuration they
    // belong to.
    close_served_table();
    return_to_menu();
    return MenuOutcome::other_table;
}

MenuOutcome quit_command() {
    door_state.exit_reason = exit_normal;
    // Quitting gives up the way back too: `chosen_from_menu` is false from here on.
    config_menu.menu_state = MenuState::unused;
    return MenuOutcome::leave_door;
}

void show_welcome() {
    clear_screen();
    const bool shown = show_screen_file(config_record.welcome_screen);
    ansi_bold();
    if (shown) press_any_key();
}

}  // namespace

MenuOutcome main_menu() {
    show_welcome();
    while (!door_state.exit_requested) {
        if (door_state.input_line.empty()) ask_for_commands();
        // An exit requested at the prompt ends the program here. One requested inside a command
        // that stays in the loop ends the loop instead, and the caller of `main_menu` gets
        // `leave_door`.
        if (door_state.exit_requested) std::exit(EXIT_FAILURE);
        // `front` below needs a token with at least one character, so a line that yields none goes
        // round again.
        if (!next_token()) continue;

        door_newline();
        // Only the first letter counts, so BROWSE does the same as B. The cases are capitals
        // because the line was read in upper case.
        switch (door_state.input_token.front()) {
            case 'A': add_command(); break;
            case 'B': browse_command(); break;
            case 'D': display_command(); break;
            case 'I': show_user_info(); break;
            case 'M': switch_ansi_command(); break;
            case 'S': protocol_command(); break;
            case 'G': return go_back_command();
            case 'Q': return quit_command();
            default: invalid_command(); break;
        }
    }
    return MenuOutcome::leave_door;
}

}  // namespace door
