#include "door/app/browser/record_commands.h"

#include "door/app/browser/browser_state.h"
#include "door/app/browser/rights.h"
#include "door/app/browser/search_levels.h"
#include "door/app/entry/add_command.h"
#include "door/app/entry/records.h"
#include "door/app/screen/output.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/keys.h"
#include "platform/dos/text.h"

namespace door {
namespace {

void announce_record(Prompt before, dbase::record_number record, Prompt after) {
    print_in(Colour::white, "\r\n%s %ld%s", prompt(before), record, prompt(after));
}

void announce_new_record() {
    announce_record(Prompt::adding_record_before, browser_state.browse_count + 1,
                    Prompt::adding_record_after);
}

// A record that is appended becomes the current one.
void enter_records(dbase::put_mode mode) {
    add_records(browse_handle(), browser_state.browse_record, mode);
}

bool reentry_confirmed() {
    clear_screen();
    print_in(Colour::red, "\r\n\r\n%s\r\n%s\r\n%s", prompt(Prompt::reenter_warning_1),
             prompt(Prompt::reenter_warning_2), prompt(Prompt::reenter_warning_3));
    print_in(Colour::red, "\r\n%s", prompt(Prompt::reenter_warning_4));
    print_in(Colour::green, "\r\n\r\n%s ", prompt(Prompt::ask_reenter));
    return dos::upper_case(wait_key()) == 'Y';
}

}  // namespace

void delete_record() {
    constexpr std::string_view task = "Deleting Record during browse_dbf()";
    if (!may_delete() || refused_as_read_only(browse_handle(), task)) return;
    checked(dbase::ddelete(browse_handle(), browser_state.browse_record), task);
}

void recall_record() {
    constexpr std::string_view task = "Recalling Record during browse_dbf()";
    if (!may_delete() || refused_as_read_only(browse_handle(), task)) return;
    checked(dbase::drecall(browse_handle(), browser_state.browse_record), task);
}

void reenter_record() {
    if (!may_reenter_record() ||
        refused_as_read_only(browse_handle(), "Entering Record again during browse_dbf()") ||
        refused_for_a_long_name(browse_handle()) || !reentry_confirmed()) {
        return;
    }

    // The screen may be minutes old, and the record somebody else's by now.
    if (!read_browsed_record(browser_state.browse_record) || !may_reenter_record()) return;

    clear_screen();
    announce_record(Prompt::reentering_before, browser_state.browse_record,
                    Prompt::reentering_after);
    enter_records(dbase::put_mode::rewrite);
}

void add_record() {
    if (!may_add_here()) return;
    clear_screen();
    announce_new_record();
    enter_records(dbase::put_mode::append);
}

void add_first_record() {
    clear_screen();
    print_in(Colour::red, "\r\n%s", prompt(Prompt::table_empty));
    print_in(Colour::white, "\r\n\r\n%s\r\n", prompt(Prompt::table_empty_note));
    announce_new_record();
    if (may_add_here()) enter_records(dbase::put_mode::append);
}

}  // namespace door
