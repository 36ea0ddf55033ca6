#include "door/app/entry/field_walk.h"

#include <bitset>
#include <utility>

#include "dbase/field_value.h"
#include "door/app/entry/choice.h"
#include "door/app/entry/keyword_fills.h"
#include "door/app/entry/profile.h"
#include "door/app/entry/profile_memos.h"
#include "door/app/entry/table_group.h"
#include "door/app/entry/typed_answer.h"
#include "door/app/entry/uploads.h"
#include "door/app/screen/screen_files.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/door_state.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// One configuration asks this field only about drawings.
constexpr std::string_view drawings_configuration = "FENNAX.DBF";
constexpr dbase::field_number drawing_field = 14;

bool has_saved_answers() {
    return profile_state.caller_profile_recno != 0;
}

bool is_profile_field(const Walk& walk) {
    switch (walk.link().repeat_flag) {
        case Repeat::saved:
        case Repeat::optional: return true;
        case Repeat::by_default: return !walk.profile_run() && has_saved_answers();
        default: return false;
    }
}

void start_field(Walk& walk) {
    walk.field_buffer.clear();
    walk.profile_field = is_profile_field(walk);
    walk.editing_existing = walk.profile_field;
    walk.offer_kept = false;
    walk.choice_screen_shown = false;
    walk.asked = false;
}

// The editor's box is as wide as the field, so a number that the field has no places for would be
// cut there to another number. It is offered as a fill would give it: blank, with one report. What
// is of another type is offered as it stands, and refused when it is stored.
std::string offered(const Walk& walk, const std::string& value) {
    return dbase::is_field_value(walk.field(), value) ? suited_value(walk, value) : value;
}

void fetch_value_to_offer(Walk& walk) {
    if (!walk.profile_field || walk.link().repeat_flag == Repeat::by_default) return;
    if (walk.profile_mode == ProfileMode::default_run) {
        walk.field_buffer = offered(walk, get_default(walk.current_field));
    } else if (has_saved_answers()) {
        walk.field_buffer = offered(
            walk, saved_answer(walk.current_field,
                               "Getting Field data for OPTIONAL REPEAT as defined in LINK"));
    }
}

// False when there is no value to store.
bool use_saved_answer(Walk& walk) {
    const std::string saved =
        saved_answer(walk.current_field, "Getting Field data for SAVED REPEAT as defined in LINK");
    walk.field_buffer = suited_value(walk, from_profile(walk, walk.current_field, saved));
    const bool names_file = walk.link().has("FILENAM");
    if (!names_file || upload_state.attach_mode) {
        door_newline();
        print_label(walk, Colour::green, profile_state.profile_table_handle);
        print_in(Colour::white, "%s", walk.field_buffer);
    }
    return !names_file || take_saved_name(walk);
}

void introduce_field(const Walk& walk) {
    const bool is_memo = walk.field().type == dbase::memo_field;
    const bool picked_file = !upload_state.attach_mode && !walk.profile_run();
    if ((is_memo && walk.choice_screen_shown) || (walk.link().has("FILENAM") && picked_file)) {
        ansi_fg(Colour::cyan);
        return;
    }
    print_label(walk);
    if (is_memo) door_newline();
}

// Gives a value that needs no typing, if the link record names a way to one.
bool fill_or_choose(Walk& walk) {
    fetch_value_to_offer(walk);
    walk.choice_screen_shown =
        show_field_screen(walk.current_field, walk.profile_run(), walk.profile_field);
    if (walk.link().has("CHOICE")) {
        get_choice(walk);
        return true;
    }
    introduce_field(walk);
    return fill_by_keyword(walk);
}

// Leaves the field's value in `field_buffer`. False when there is none to store.
bool obtain_value(Walk& walk, bool use_saved) {
    if (use_saved) {
        if (!use_saved_answer(walk)) return false;
    } else if (!fill_or_choose(walk)) {
        return ask_field(walk);
    }
    if (walk.record_quit) return false;
    if (is_quit(walk.field_buffer) || admit_value(walk, walk.field_buffer)) return true;
    walk.field_buffer.clear();
    ask_for_another_name(walk);
    return ask_field(walk);
}

void store_value(Walk& walk) {
    if (is_quit(walk.field_buffer)) {
        walk.record_quit = true;
    } else if (walk.offer_kept && walk.profile_mode == ProfileMode::own_edit) {
        // The caller's saved answer, left as it was: the record keeps it byte for byte, also where
        // the box could neither show it nor give it back.
        return;
    } else if (walk.profile_run()) {
        door_newline();
        put_answer(walk, walk.field_buffer,
                   "Putting Fields of data while processing DEFAULT USER PROFILE");
    } else {
        put_answer(walk, walk.field_buffer, "Putting Fields of data during addrec() function");
    }
}

void enter_field(Walk& walk) {
    start_field(walk);
    if (walk.profile_run() && !walk.profile_field) return;

    const bool use_saved =
        walk.link().repeat_flag == Repeat::saved && !walk.profile_run() && has_saved_answers();
    if (walk.link().has("TABLE") && !use_saved) {
        enter_table_group(walk);
        // The group ends in the box of its last answer. In a profile run the next field's label
        // follows without a line of its own, and would be written over that box.
        if (walk.profile_run()) door_newline();
    } else if (obtain_value(walk, use_saved)) {
        store_value(walk);
    }
}

void take_pending_branch(Walk& walk) {
    const int branch = std::exchange(walk.branch_to_field, 0);
    if (branch > 0 && branch <= served_field_count()) walk.current_field = branch - 1;
}

dbase::field_number following_field(const Walk& walk) {
    const int next_field = walk.link().next_field;
    const dbase::field_number next = next_field > 0 ? next_field - 1 : walk.current_field + 1;
    const bool passed_over =
        next == drawing_field &&
        dos::contains_upper(config_source.config_file_name, drawings_configuration) &&
        !dos::contains_upper(last_upload_name(), ".DWG");
    return passed_over ? next + 1 : next;
}

// Only an answer can change the way. A walk that returns to a field without one never ends.
class CircleWatch {
public:
    bool closes_circle(const Walk& walk) {
        if (walk.asked && !door_state.exit_requested) {
            unasked_.reset();
            return false;
        }
        const auto field = static_cast<std::size_t>(walk.current_field);
        if (unasked_[field]) return true;
        unasked_[field] = true;
        return false;
    }

private:
    std::bitset<dbase::max_fields> unasked_;
};

}  // namespace

bool walk_fields(Walk& walk) {
    CircleWatch watch;
    while (walk.current_field < served_field_count()) {
        if (walk.link().has("SKIP")) {
            ++walk.current_field;
            continue;
        }
        take_pending_branch(walk);
        enter_field(walk);
        if (walk.record_quit) return false;
        if (watch.closes_circle(walk)) {
            error_report("The next fields in LINK go round in a circle during addrec() function");
            return false;
        }
        walk.current_field = following_field(walk);
    }
    return true;
}

void write_walked_record(const Walk& walk, dbase::record_number& record, dbase::put_mode mode,
                         std::string_view task) {
    const bool written = mode == dbase::put_mode::append
                             ? checked(dbase::drput(walk.table, record, mode), task)
                             : rewrite_fields(walk.table, record, walk.answers, task);
    if (!written) fatal_report("Can't UPDATE current database");
}

}  // namespace door
