#include "door/app/entry/typed_answer.h"

#include <optional>

#include "dbase/field_value.h"
#include "dbase/memo.h"
#include "door/app/entry/memo_line_editor.h"
#include "door/app/entry/profile_memos.h"
#include "door/app/entry/uploads.h"
#include "door/app/files/file_names.h"
#include "door/app/screen/input_field.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/output.h"
#include "platform/dos/format.h"
#include "platform/dos/text.h"

namespace door {
namespace {

Answer edit_answer(const Walk& walk) {
    std::optional<std::string_view> existing;
    if (walk.editing_existing) existing = walk.field_buffer;
    const dbase::field_info& field = walk.field();
    const Answer answer = input_answer(field.length, field.type, field.decimals, existing);
    return {std::string(dos::trim_right(answer.text)), answer.kept};
}

// What was typed in the field's box. Nothing when the caller left the value offered there as it
// was: it stands as offered, also where the box could not give it back.
std::optional<std::string> typed_answer(const Walk& walk) {
    Answer answer = edit_answer(walk);
    if (answer.kept) return std::nullopt;
    return std::move(answer.text);
}

// Says why the answer was refused and how to type it, before its box comes again.
void explain_refusal(Prompt reason, std::string_view how) {
    door_newline();
    print_line_in(Colour::red, reason);
    print_line_in(Colour::white, "%s ", how);
}

// A date is judged as it is given back, also one that was offered and left as it was.
std::string type_date(const Walk& walk) {
    while (true) {
        if (const auto date = dbase::parse_any_date(edit_answer(walk).text)) return *date;
        explain_refusal(Prompt::invalid_date, prompt(Prompt::ask_date_again));
    }
}

// A number typed over the one that was offered, or pushed along in insert mode, can take more
// digits before or after the point than the field has places for. It is stored in the form that
// was judged.
std::optional<std::string> type_number(const Walk& walk) {
    const dbase::field_info& field = walk.field();
    while (true) {
        const std::optional<std::string> answer = typed_answer(walk);
        if (!answer) return std::nullopt;
        std::string number = dbase::stored_form(field, *answer);
        if (dbase::fits_field(field, number)) return number;
        explain_refusal(Prompt::number_does_not_fit,
                        dos::format("%s %s:", prompt(Prompt::ask_number_again),
                                    dbase::largest_fitting_number(field)));
    }
}

bool type_memo(Walk& walk) {
    door_newline();
    ansi_fg(Colour::white);
    const std::string text = memo_line_editor();
    dbase::block_number block = 0;
    if (!checked(dbase::trput(memo_file_of(walk), block, text, dbase::no_soft_lines),
                 "Putting Record of LINE EDITOR MEMO to Memo .DBT .DBF")) {
        return false;
    }
    walk.field_buffer = std::to_string(block);
    return true;
}

// A name that is only being saved in the profile belongs to no job, and reserves nothing. It must
// still be one that a record can keep, and whole: a saved one may be wider than the field.
Reservation claim_name(const Walk& walk) {
    if (walk.field_buffer.size() > static_cast<std::size_t>(walk.field().length)) {
        return Reservation::name_refused;
    }
    if (!walk.profile_run()) return reserve_upload(walk.field_buffer);
    return is_record_file_name(walk.field_buffer) ? Reservation::made : Reservation::name_refused;
}

bool attaches_later() {
    return upload_state.attach_mode && config_record.attachments;
}

// A profile keeps a name for the records to come, whichever way their files come.
bool types_name(const Walk& walk) {
    return attaches_later() || (walk.profile_run() && config_record.attachments);
}

// Whether the field may keep the name in `field_buffer`. If not, says why and asks again.
bool claims_name(Walk& walk) {
    walk.field_buffer = dos::to_upper(walk.field_buffer);
    if (is_quit(walk.field_buffer)) return true;
    const Reservation reservation = claim_name(walk);
    if (reservation == Reservation::made) return true;

    const bool taken = reservation == Reservation::name_taken;
    print_in(Colour::red, "\r\n%s",
             prompt(taken ? Prompt::file_name_taken : Prompt::file_name_refused));
    ask_for_another_name(walk);
    return false;
}

bool name_attachment(Walk& walk) {
    while (type_value(walk)) {
        if (claims_name(walk)) return true;
    }
    return false;
}

// The name of the file that the caller picked for this record, if any.
bool use_picked_upload(Walk& walk) {
    walk.field_buffer = last_upload_name();
    if (!admit_value(walk, walk.field_buffer)) walk.field_buffer.clear();
    if (!walk.field_buffer.empty()) {
        print_in(Colour::green, "%s ", prompt(Prompt::attached_file));
        print_in(Colour::white, "%s", walk.field_buffer);
    }
    return true;
}

// The files came before the records, and the caller has picked this record's; or the table takes
// none, and whatever is typed is dropped.
bool take_picked_upload(Walk& walk) {
    if (!config_record.attachments && type_value(walk) && is_quit(walk.field_buffer)) return true;
    return use_picked_upload(walk);
}

// Says what is wrong, and starts the field's line afresh.
void ask_again(const Walk& walk, Prompt reason) {
    print_line_in(Colour::red, reason);
    door_newline();
    print_label(walk);
}

}  // namespace

bool type_value(Walk& walk) {
    walk.asked = true;
    if (walk.field().type == dbase::memo_field) return type_memo(walk);
    std::optional<std::string> typed;
    if (walk.field().type == dbase::date_field) {
        typed = type_date(walk);
    } else if (dbase::is_number_type(walk.field().type)) {
        typed = type_number(walk);
    } else {
        typed = typed_answer(walk);
    }
    walk.offer_kept = !typed;
    if (typed) walk.field_buffer = std::move(*typed);
    return true;
}

bool ask_field(Walk& walk) {
    if (walk.link().has("FILENAM")) {
        return types_name(walk) ? name_attachment(walk) : take_picked_upload(walk);
    }
    const bool force_answer = walk.link().has("FORCE");
    while (type_value(walk)) {
        if (!force_answer || !walk.field_buffer.empty()) return true;
        ask_again(walk, Prompt::answer_required);
    }
    return false;
}

bool take_saved_name(Walk& walk) {
    if (!attaches_later()) return use_picked_upload(walk);
    return claims_name(walk) || name_attachment(walk);
}

void ask_for_another_name(const Walk& walk) {
    if (upload_state.attach_mode || walk.profile_run()) {
        ask_again(walk, Prompt::ask_another_name);
    } else {
        door_newline();
    }
}

}  // namespace door
