/*
 * Puts numbered lists and look-ups to the caller and turns the answer into a value. Both forms of
 * get_choice hold a ChoiceTable open while they run and take numbered answers through ask_pick,
 * which returns a Pick for them to act on. The form for menus moves config_menu to another level;
 * the one for records fills walk.field_buffer through look_up_value or pick_value. Quitting a menu
 * ends the program, while quitting a list marks the record as quit.
 */
#include "door/app/entry/choice.h"

#include <algorithm>
#include <cstdlib>

#include "door/app/entry/choice_table.h"
#include "door/app/entry/profile.h"
#include "door/app/entry/profile_memos.h"
#include "door/app/entry/typed_answer.h"
#include "door/app/entry/walk.h"
#include "door/app/screen/input_field.h"
#include "door/app/startup/config.h"
#include "door/app/startup/config_menu.h"
#include "door/runtime/call_time.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr int farewell_seconds = 3;
constexpr dbase::record_number highest_digit = 9;

// What the question under a list offers besides the numbers.
struct Offer {
    Prompt quit_text = Prompt::choice_quit_record;
    // 0 offers no way up, 1 offers back, and 2 or more also top, which at 1 would lead to the same
    // level as back.
    int levels_above = 0;  // in a menu of configurations
    bool may_keep = false;
};

struct Pick {
    enum Kind { entry, keep, back, top, quit };

    Kind kind = entry;
    dbase::record_number number = 0;
};

void print_key(Prompt before, Prompt key, Prompt after) {
    print_in(Colour::green, before);
    print_in(Colour::cyan, key);
    print_in(Colour::green, after);
}

void print_question(const Offer& offer) {
    print_in(Colour::green, Prompt::choice_before_number);
    print_in(Colour::cyan, Prompt::choice_number);
    print_key(Prompt::choice_after_number, Prompt::choice_quit_key, offer.quit_text);
    if (offer.levels_above > 0) {
        print_key(Prompt::choice_next_key, Prompt::choice_back_key, Prompt::choice_back);
    }
    if (offer.levels_above > 1) {
        print_key(Prompt::choice_next_key, Prompt::choice_top_key, Prompt::choice_top);
    }
    print_in(Colour::green, " %s ", prompt(Prompt::choice_end));
    ansi_fg(Colour::cyan);
}

[[noreturn]] void give_up_on_caller() {
    print_line_in(Colour::red, Prompt::too_many_tries);
    // Leaves the message on the screen for a moment before the program ends.
    sleep_seconds(farewell_seconds);
    std::exit(EXIT_FAILURE);
}

// Asks until the answer is one that was offered. Too many others end the program.
Pick ask_pick(dbase::record_number choice_count, const Offer& offer) {
    for (int choice_tries = 0; choice_tries < config_record.max_tries;) {
        print_question(offer);
        const pc::KeyCode key = dos::upper_case(wait_key());
        if (key == key_exit_request) std::exit(EXIT_FAILURE);
        if (key == 'Q') return {Pick::quit};
        const bool way_up = key == '-' || key == 'T';
        // T is taken even with one level above, where it is not printed; both keys then lead to
        // level 0.
        if (way_up && offer.levels_above > 0) return {key == 'T' ? Pick::top : Pick::back};

        // A digit beyond a short list must come back as it is, and not as the list's last entry.
        const auto number = read_typed_number(key, std::max(choice_count, highest_digit));
        door_newline();
        // In a list of 3, a typed 7 arrives as 7, matches no entry and costs a try.
        if (number > 0 && number <= choice_count) return {Pick::entry, number};
        // 0 means keep just when it came from Enter or a digit, not from some other key.
        const bool no_number = number == 0 && (key == pc::key::enter || dos::is_digit(key));
        if (no_number && offer.may_keep) return {Pick::keep};
        // Asking for a way up where there is none costs no try.
        if (!way_up) ++choice_tries;
    }
    give_up_on_caller();
}

void print_heading(std::string_view heading) {
    print_line_in(Colour::green, "%s", heading);
    door_newline();
}

void invite_choice() {
    print_in(Colour::red, Prompt::choose_one);
    door_newline();
}

void enter_menu_level(std::string table) {
    // At the deepest level the new table replaces the present one, so the index never goes beyond
    // deepest_menu_level.
    config_menu.menu_level = std::min(config_menu.menu_level + 1, deepest_menu_level);
    config_menu.menu_path_stack[static_cast<std::size_t>(config_menu.menu_level)] =
        std::move(table);
}

std::string ask_look_up_text(const Walk& walk, const dbase::field_info& index) {
    print_in(Colour::green, "%s %s %s ", prompt(Prompt::look_up_before), walk.link().prompt_label,
             prompt(Prompt::look_up_after));
    ansi_fg(Colour::cyan);
    // ChoiceTable::look_up expects upper case, and the trimming lets an answer of trailing blanks
    // alone count as empty.
    return dos::to_upper(dos::trim_right(input_field(index.length, index.type, index.decimals)));
}

// QUIT gives up only the look-up here, not the record.
void look_up_value(Walk& walk, const ChoiceTable& table) {
    const dbase::field_info* index = table.index_field(walk.link().IDX);
    if (index == nullptr) return;
    walk.asked = true;
    while (true) {
        const std::string text = ask_look_up_text(walk, *index);
        // The field is left without a value, while record_quit stays as it was.
        if (text == "QUIT") return walk.field_buffer.clear();
        if (text.empty()) continue;
        if (const auto found = table.look_up(walk.link().IDX, text, walk.link().FLD)) {
            walk.field_buffer = *found;
            return;
        }
        print_line_in(Colour::red, Prompt::look_up_failed);
        door_newline();
    }
}

// Puts the stored value into field_buffer, where it remains if the caller answers with Enter. In a
// default run, or for a field repeated by default, it comes from the default record if there is
// one; otherwise it is the caller's saved answer, if he has a profile record. With neither, the
// buffer is left alone.
void offer_current_value(Walk& walk) {
    const dbase::field_number field = walk.current_field;
    const bool from_defaults = walk.link().repeat_flag == Repeat::by_default ||
                               walk.profile_mode == ProfileMode::default_run;
    if (from_defaults && profile_state.default_settings_recno != 0) {
        walk.field_buffer = from_profile(walk, field, get_default(field));
    } else if (profile_state.caller_profile_recno != 0) {
        walk.field_buffer = from_profile(
            walk, field, saved_answer(field, "Getting the saved Field DATA during get_choice()"));
    }
    if (walk.field_buffer.empty()) return;
    print_in(Colour::white, "%s ", prompt(Prompt::current_choice));
    print_in(Colour::cyan, "%s", walk.field_buffer);
    door_newline();
    print_in(Colour::green, "%s ", prompt(Prompt::enter_keeps_choice));
}

void ask_other_value(Walk& walk, const ChoiceTable& table) {
    // The question comes from the record that select fetched, so nothing may read another record
    // in between.
    print_in(Colour::yellow, "%s", table.question());
    door_newline();
    ansi_fg(Colour::cyan);
    // The buffer still holds the entry's own OTHER text.
    walk.field_buffer.clear();
    type_value(walk);
}

void pick_value(Walk& walk, ChoiceTable& table) {
    walk.asked = true;
    table.list();
    invite_choice();
    if (walk.editing_existing && profile_state.profile_open) offer_current_value(walk);

    const Pick pick = ask_pick(table.count(), {.may_keep = walk.editing_existing});
    if (pick.kind == Pick::quit) {
        walk.record_quit = true;
        return;
    }
    if (pick.kind == Pick::entry) {
        walk.field_buffer = table.select(pick.number);
        // Taken before the OTHER test, so a typed answer branches too. 0 means no branch and
        // leaves branch_to_field alone.
        if (const int branch = table.branch(); branch > 0) walk.branch_to_field = branch;
        if (dos::contains(walk.field_buffer, "OTHER")) return ask_other_value(walk, table);
    }
    // A kept value gets here as well, with field_buffer as it stood when the question was asked.
    print_label(walk, Colour::yellow);
    bbs_print(walk.field_buffer);
}

}  // namespace

bool get_choice(std::string_view menu_table, bool choice_screen_shown) {
    ansi_bold();
    if (!choice_screen_shown) {
        door_newline();
        // Levels count from 0 but are shown from 1.
        print_heading(dos::format("%s %d : %s", prompt(Prompt::menu_level),
                                  config_menu.menu_level + 1, prompt(Prompt::menu_level_title)));
    }
    ChoiceTable table(menu_table);
    if (!table.is_open()) return false;
    if (config_menu.menu_state == MenuState::unused) config_menu.menu_state = MenuState::in_use;
    if (!choice_screen_shown) table.list();
    invite_choice();

    const Pick pick = ask_pick(table.count(), {.quit_text = Prompt::choice_quit_door,
                                               .levels_above = config_menu.menu_level});
    if (pick.kind == Pick::quit) std::exit(EXIT_SUCCESS);
    // Cannot go below 0, as ask_pick returns back just when there is a level above.
    if (pick.kind == Pick::back) --config_menu.menu_level;
    if (pick.kind == Pick::top) config_menu.menu_level = 0;
    if (pick.kind == Pick::entry) enter_menu_level(table.select(pick.number));
    return true;
}

void get_choice(Walk& walk) {
    ansi_bold();
    if (!walk.choice_screen_shown) {
        print_heading(dos::format("%s %s? ", prompt(Prompt::choice_title), walk.label()));
    }
    const link_record& link = walk.link();
    ChoiceTable table(link.choice_name);
    if (!table.is_open()) return;

    // In the link record of a TABLE group the two numbers describe the group.
    if (link.IDX != 0 && link.FLD != 0 && !link.has("TABLE")) {
        look_up_value(walk, table);
    } else {
        pick_value(walk, table);
    }
}

}  // namespace door
