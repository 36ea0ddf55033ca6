/*
 * Shows a run of fields as a numbered list, lets the caller change entries, and puts the result
 * into the record and, if wanted, the caller's profile. `enter_table_group` checks the link, loads
 * a Group and hands it from step to step. The choosing and checking functions learn the field from
 * `walk.current_field`, so that is set before they are called. In a profile run each change goes
 * to the profile as it is made, and the steps for the record are skipped.
 */
#include "door/app/entry/table_group.h"

#include <cstdlib>
#include <iterator>

#include "door/app/entry/choice.h"
#include "door/app/entry/profile.h"
#include "door/app/entry/profile_memos.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/screen_files.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// Compared with the span, not with the number of entries: a span of 8 with an IDX of 4 has two
// entries and still gets two columns.
constexpr int widest_single_column_span = 6;

// The entries are sorted by field number, and their place in that order is the number that the
// caller sees and types.
struct Group {
    dbase::field_number first_field = 0;
    int span = 0;  // in fields, members or not
    FieldValues group_entries = {};
    bool picked = false;
};

// `load_group` relies on this check: an IDX of 0 would keep its loop at the same field for ever,
// and an FLD not past the current field would give an empty group. FLD itself is not a member, so
// it may equal the field count.
void check_group_link(const Walk& walk) {
    const link_record& link = walk.link();
    if (link.IDX >= 1 && link.FLD > walk.current_field && link.FLD <= served_field_count()) return;
    error_report("TABLE must have both a correct FLD and IDX value");
    std::exit(EXIT_FAILURE);
}

// With the current field 4, FLD 10 and IDX 2, the span is 6 and the entries are fields 4, 6 and 8.
Group load_group(const Walk& walk) {
    const link_record& link = walk.link();
    const bool from_defaults =
        walk.profile_mode == ProfileMode::default_run || link.repeat_flag == Repeat::by_default;
    Group group{.first_field = walk.current_field, .span = link.FLD - walk.current_field};
    for (dbase::field_number field = group.first_field; field < link.FLD; field += link.IDX) {
        const std::string value = from_defaults
                                      ? get_default(field)
                                      : saved_answer(field, "Reading TABLE choices into memory");
        // A memo's block number from the profile is of no use in the record's table, so outside a
        // profile run the memo is copied and the new number kept.
        group.group_entries[field] = from_profile(walk, field, value);
    }
    return group;
}

void list_entries(const Walk& walk, const Group& group) {
    show_field_screen(group.first_field, walk.profile_run(), walk.profile_field);
    ansi_fg(Colour::cyan);
    int number = 0;
    for (const auto& [field, value] : group.group_entries) {
        // The count goes up first in the condition, so that it also does so in a narrow group.
        // With a span above 6, the even numbers stand to the right of the odd ones.
        const bool right_column = ++number % 2 == 0 && group.span > widest_single_column_span;
        const int width = served_field(field).length;
        bbs_print(right_column ? "     " : "\r\n");
        bbs_printf("%s%2d%s %6s", prompt(Prompt::open_bracket), number,
                   prompt(Prompt::close_bracket), dos::format("%-*s", width, value));
    }
}

int ask_entry_number(const Group& group) {
    door_newline();
    print_line_in(Colour::green, "%s ", prompt(Prompt::ask_group_entry));
    ansi_fg(Colour::cyan);
    // IDX is at least 1, so there are never more entries than the span, and its digits are enough
    // for any number on the list.
    return input_number(dos::digit_count(group.span));
}

// In an edit of the profile each change is saved at once, and what is saved is what is listed.
void put_into_profile(Walk& walk, std::string& value) {
    value = suited_value(walk, value);
    if (put_answer(walk, value, "Updating USER PROFILE fields default data") &&
        walk.profile_mode == ProfileMode::own_edit) {
        rewrite_fields(walk.table, profile_state.caller_profile_recno,
                       {{walk.current_field, value}},
                       "Putting Updated USER PROFILE record in .DBF");
    }
}

// `number` counts from 1 and must be on the list, which `change_entries` has checked; 3 takes the
// entry two past the first.
void change_entry(Walk& walk, Group& group, int number) {
    auto& [field, value] = *std::next(group.group_entries.begin(), number - 1);
    // Set before the outcome is known, so an entry that was picked but kept its value also leads
    // to the offer to save.
    group.picked = true;
    walk.current_field = field;
    walk.field_buffer = value;
    door_newline();
    get_choice(walk);
    // A quit typed as the value ends the whole group, as `change_entries` stops on this flag. The
    // entry keeps its old value.
    if (is_quit(walk.field_buffer)) walk.record_quit = true;
    if (walk.record_quit) return;

    if (admit_value(walk, walk.field_buffer)) {
        value = walk.field_buffer;
        if (walk.profile_run()) put_into_profile(walk, value);
    }
    door_newline();
    press_any_key();
}

void change_entries(Walk& walk, Group& group) {
    while (!walk.record_quit) {
        list_entries(walk, group);
        const int number = ask_entry_number(group);
        if (number <= 0) return;
        if (number <= std::ssize(group.group_entries)) {
            change_entry(walk, group, number);
        } else {
            door_newline();
            print_line_in(Colour::red, Prompt::not_on_list);
        }
    }
}

// What the record gets is also what the profile may save.
void put_into_record(Walk& walk, Group& group) {
    // All entries go in, changed or not. The suited form is written back to the group, where
    // `save_entries` finds it, and a value that is not admitted gives the record a blank.
    for (auto& [field, value] : group.group_entries) {
        walk.current_field = field;
        value = suited_value(walk, value);
        put_answer(walk, admit_value(walk, value) ? value : "",
                   "Putting Fields from CHOICE TABLE to current added record");
    }
}

// A caller who is cut off here keeps the changes.
bool wants_entries_saved() {
    door_newline();
    print_line_in(Colour::green, "%s ", prompt(Prompt::ask_save_group));
    const pc::KeyCode key = dos::upper_case(wait_key());
    return key == 'Y' || key == key_exit_request;
}

void save_entries(const Group& group) {
    const dbase::table_handle profile = profile_state.profile_table_handle;
    FieldValues accepted;
    for (const auto& [field, entry] : group.group_entries) {
        const std::string value = to_profile(field, entry);
        // `rewrite_fields` reads the record into this buffer again, so what is put here does not
        // last. The call sorts out the fields that the kit refuses: those are reported and left
        // out of the rewrite.
        if (checked(dbase::dfput(profile, field, value),
                    "Putting Fields from CHOICE TABLE, updating USER PROFILE defaults")) {
            accepted[field] = value;
        }
    }
    if (rewrite_fields(profile, profile_state.caller_profile_recno, accepted,
                       "Putting Record from CHOICE TABLE, updating USER PROFILE defaults")) {
        door_newline();
        print_line_in(Colour::white, Prompt::group_saved);
    }
}

}  // namespace

void enter_table_group(Walk& walk) {
    check_group_link(walk);
    Group group = load_group(walk);
    walk.asked = true;
    change_entries(walk, group);
    if (!walk.profile_run() && !walk.record_quit) {
        put_into_record(walk, group);
        const bool can_save = group.picked && profile_state.caller_profile_recno != 0;
        if (can_save && wants_entries_saved()) save_entries(group);
    }
    // `change_entry` and `put_into_record` have moved the current field through the group, so it
    // is set back to the first one, also after a quit.
    walk.current_field = group.first_field;
}

}  // namespace door
