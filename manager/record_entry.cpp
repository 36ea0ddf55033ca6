#include "manager/record_entry.h"

#include <string>

#include "dbase/field_value.h"
#include "manager/failures.h"
#include "manager/line_editor.h"
#include "manager/memo_editor.h"
#include "manager/screen.h"
#include "manager/stored_value.h"
#include "manager/table.h"
#include "manager/view.h"
#include "platform/dos/console.h"

namespace manager {
namespace {

void print_label(dbase::field_number field) {
    print(Ink::label, "\n[%3d] %10s : ", field + 1, field_at(field).name);
}

// A date or a number comes back in its stored form, a memo as its text. The editor keeps every
// other answer a value of its field, so only a date that is none is refused, and a number that
// insert mode pushed past its field's places.
std::string ask_value(dbase::field_number field) {
    const dbase::field_info& info = field_at(field);
    if (info.type == dbase::memo_field) return std::string(edit_memo_text());
    while (true) {
        set_console_colour(Ink::value);
        const auto value = stored_value(info, edit_typed_line(line_format_of(info)));
        if (!value) {
            print(Ink::warning, "\n*** ERROR *** Invalid date format.  Try MM/DD/YY format : ");
        } else if (!dbase::fits_field(info, *value)) {
            // A wide number and its box would not both fit behind the message: the box could not
            // go back over the end of the line.
            print(Ink::warning, "\n*** ERROR *** Too many digits.  Try no more than %s",
                  dbase::largest_fitting_number(info));
            print_label(field);
        } else {
            return *value;
        }
    }
}

dbase::kit_status store_value(dbase::field_number field, std::string value) {
    if (field_at(field).type == dbase::memo_field) {
        const std::string text = std::move(value);
        if (const auto status = store_memo(text, value); dbase::failed(status)) return status;
    }
    return dbase::dfput(table_state.table_handle, field, value);
}

// The first failure spoils the record: the buffer still holds another record's value in that field.
// It is kept here, because testing a later date clears it in the kit.
struct Outcome {
    dbase::kit_status status = dbase::status_ok;
    std::string message;

    bool failed() const { return dbase::failed(status); }
};

Outcome outcome_of(dbase::kit_status status) {
    return {status, take_kit_message()};
}

void enter_record(dbase::put_mode mode) {
    print_full_rule();
    Outcome outcome;
    for (dbase::field_number field = 0; field < field_count(); ++field) {
        print_label(field);
        const std::string value = ask_value(field);
        if (!outcome.failed()) outcome = outcome_of(store_value(field, value));
        if (outcome.failed()) print(Ink::warning, "\n\a\a\a%s\n", outcome.message);
    }

    if (!outcome.failed()) {
        outcome =
            outcome_of(dbase::drput(table_state.table_handle, view_state.current_record, mode));
    }
    if (outcome.failed()) {
        dos::console::clear();
        print(Ink::warning, quiet_report, outcome.message);
        exit_with_status(outcome.status);
    }
}

}  // namespace

void add_command() {
    dos::console::clear();
    print(Ink::normal, "\n*** Adding Record %ld to Database ***",
          table_state.table_record_count + 1L);
    enter_record(dbase::put_mode::append);
    table_state.table_record_count = view_state.current_record;
}

void reenter_command() {
    dos::console::clear();
    print(Ink::warning,
          "\n*** Warning ***\n\nEditing this record will delete current contents."
          "\nIf you want to edit a field [#], then type the field"
          "\nnumber you wish to Edit at the command line prompt.");
    if (!ask_yes("\n\nDo you still wish to EDIT THIS RECORD? (Y/N) ")) return;

    dos::console::clear();
    print(Ink::normal, "\n*** Editing Record %ld ***", view_state.current_record);
    enter_record(dbase::put_mode::rewrite);
}

}  // namespace manager
