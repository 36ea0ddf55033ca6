/*
 * Runs the add command from the first checks to the thanks. add_records turns away callers whose
 * record could not be stored, repeats add_one_record until it returns false, keeps uploads that
 * got no record, and puts a non-empty upload_list through the batch. Files may arrive before their
 * record, which is then entered for a picked file, or be named in the record and left to the
 * batch. upload_state carries this between the steps, and its stage tells
 * keep_uploads_of_an_ended_call how far a broken-off command had come.
 */
#include "door/app/entry/add_command.h"

#include <string>
#include <utility>
#include <vector>

#include "door/app/entry/addrec.h"
#include "door/app/entry/job_number.h"
#include "door/app/entry/owner.h"
#include "door/app/entry/profile.h"
#include "door/app/entry/records.h"
#include "door/app/entry/upload_batch.h"
#include "door/app/entry/uploads.h"
#include "door/app/files/transfer.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/app/screen/screen_files.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/output.h"
#include "platform/dos/format.h"

namespace door {
namespace {

constexpr std::string_view attach_screen = "ATTACH";

// `record` refers to the variable of add_records' caller, so the number that addrec gives an
// appended record ends up there.
struct AddCommand {
    dbase::table_handle table;
    dbase::record_number& record;
    dbase::put_mode mode;

    // The records added or, when the files came first, those files. Unless it ends at 0 the caller
    // is thanked.
    int add_counter = 0;
};

bool answer_is_yes(Prompt question) {
    bbs_printf("%s ", prompt(question));
    ansi_fg(Colour::cyan);
    return input_letter() == 'Y';
}

void offer_upload_now() {
    show_add_header();
    ansi_fg(Colour::yellow);
    show_screen_file(attach_screen);
    ansi_bold();
    ansi_fg(Colour::green);
    if (!answer_is_yes(Prompt::ask_upload_now)) return;

    transfer(Direction::receive);
    // From now on add_one_record takes the path for files that came first and makes no further
    // offer. A caller who declines keeps attach_mode and is asked again with the next record.
    upload_state.attach_mode = false;
}

bool wants_another_record() {
    ansi_fg(Colour::green);
    door_newline();
    door_newline();
    return answer_is_yes(Prompt::ask_another_record);
}

void show_no_uploads() {
    clear_screen();
    print_line_in(Colour::red, Prompt::no_uploads_waiting);
    door_newline();
    press_any_key();
}

// Numbers count from 1. The list must not be empty, as no number would then end the loop.
std::string pick_upload(const std::vector<std::string>& names) {
    print_line_in(Colour::green, "%s ", prompt(Prompt::ask_upload_number));
    for (;;) {
        ansi_fg(Colour::cyan);
        const int number = input_number(upload_number_digits);
        if (number >= 1 && number <= std::ssize(names)) return names[number - 1];
        print_line_in(Colour::red, "%s ", prompt(Prompt::not_on_list));
    }
}

// An abandoned record takes the files that it named off the list.
bool enter_record(AddCommand& command) {
    const std::size_t named_before = upload_state.upload_list.size();
    if (addrec(command.table, command.record, command.mode)) return true;
    // addrec may have lengthened the list; the names beyond the old size belong to this record.
    drop_uploads_after(named_before);
    // One waiting file whose record is abandoned takes the count from 1 to 0, and with it go the
    // thanks.
    --command.add_counter;
    return false;
}

// True when further uploads wait for their records.
bool add_record_for_upload(AddCommand& command) {
    const std::vector<std::string> waiting = list_uploads();
    // Overwrites the count that add_one_record has just raised. Without files it becomes 0.
    command.add_counter = static_cast<int>(waiting.size());
    if (waiting.empty()) {
        show_no_uploads();
        return false;
    }

    upload_state.record_file = pick_upload(waiting);
    const bool written = enter_record(command);
    if (written) {
        upload_state.recorded_files.push_back(upload_state.record_file);
        file_upload(upload_state.record_file);
    }
    upload_state.record_file.clear();
    // The list dates from before this record, so a size of 2 means that one file is still waiting.
    // An abandoned record ends the loop even then.
    return written && waiting.size() > 1;
}

// True when another record is to follow.
bool add_one_record(AddCommand& command) {
    run_default_profile();
    take_job_number();
    ++command.add_counter;
    if (config_record.attachments && upload_state.attach_mode) offer_upload_now();
    show_add_header();
    ansi_fg(Colour::yellow);

    // A further record would be written over the same one.
    const bool appending = command.mode == dbase::put_mode::append;
    // Tested again because offer_upload_now may have cleared attach_mode.
    if (config_record.attachments && !upload_state.attach_mode) {
        return add_record_for_upload(command) && appending;
    }
    // The record is entered first and the conditions follow, so a rewrite is stored and then ends
    // the loop without the question.
    return enter_record(command) && appending && config_record.add_level == add_many &&
           wants_another_record();
}

}  // namespace

bool refused_for_a_long_name(dbase::table_handle table) {
    dbase::table_handle narrow = table;
    if (name_fits_owner_field(table)) {
        if (!default_profile_due()) return false;
        // The name fits the table, so the profile is left to test and, if its field is too narrow,
        // to be named in the log.
        narrow = profile_state.profile_table_handle;
        if (name_fits_owner_field(narrow)) return false;
    }
    dbase::table_info info;
    dbase::dinfo(narrow, info);
    error_report(dos::format(
        "The caller's name is longer than OWNER FIELD #%d (%d wide) of %s during add_records()",
        config_record.owner_field, owner_field_width(narrow).value_or(0), info.file_name));
    print_line_in(Colour::red, Prompt::name_too_long);
    press_any_key();
    return true;
}

// Neither a job number nor an upload is taken for a record that could not be stored, nor for one
// that would have to wait for a profile record that cannot be stored.
void add_records(dbase::table_handle table, dbase::record_number& record, dbase::put_mode mode) {
    if (refused_as_read_only(table, "Entering Records during add_records()")) return;
    if (default_profile_due() &&
        refused_as_read_only(profile_state.profile_table_handle,
                             "Entering DEFAULT USER PROFILE during add_records()")) {
        return;
    }
    if (refused_for_a_long_name(table)) return;
    if (config_record.attachments) clear_download_leftovers();

    AddCommand command = {table, record, mode};
    upload_state.recorded_files.clear();
    // Set before the first record, since the call can end at a prompt from here on.
    upload_state.stage = AddStage::records;
    while (add_one_record(command)) continue;
    // The screen is cleared next, and the caller is to read first where his files went.
    if (keep_unrecorded_uploads()) press_any_key();

    bool thanked = config_record.attachments && command.add_counter != 0;
    if (!upload_state.upload_list.empty()) {
        upload_state.stage = AddStage::batch;
        // Once files are named for the batch, its own result decides on the thanks.
        thanked = run_upload_batch();
    }
    upload_state.stage = AddStage::none;
    forget_uploads_unless_waiting();

    clear_screen();
    if (!thanked) return;
    print_line_in(Colour::white, Prompt::files_stored);
    door_newline();
    bbs_printf(Prompt::thanks);
}

void keep_uploads_of_an_ended_call() {
    // The stage is reset as it is read, so these steps cannot run twice for one command.
    const AddStage stage = std::exchange(upload_state.stage, AddStage::none);
    if (stage == AddStage::none) return;
    output_state.more_page_length = 0;  // a More prompt would end the program again
    if (stage == AddStage::records) keep_unrecorded_uploads();
    if (stage == AddStage::batch) give_up_upload_batch();
    forget_uploads_unless_waiting();
}

void show_add_header() {
    clear_screen();
    print_line_in(Colour::white, Prompt::add_title);
    bbs_printf(" %s", config_record.table_title);
    print_in(Colour::green, "       %s %s", prompt(Prompt::add_job_number), job_number_text);
    ansi_fg(Colour::white);
    door_newline();
    print_repeated('-', line_width);
}

}  // namespace door
