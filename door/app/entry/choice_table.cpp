/*
 * Opens a choice table, lists its entries and reads values from it. The constructor opens the
 * table and reads its layout once, and the destructor closes it, so the handle belongs to one
 * object and copying is ruled out. list, select and look_up each load records into the table's
 * buffer, while question and branch read whatever is there, so these two must follow select with
 * no other read between.
 */
#include "door/app/entry/choice_table.h"

#include <cstdlib>

#include "door/app/screen/output.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/console.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr dbase::field_number value_field = 0;
constexpr dbase::field_number description_field = 1;
constexpr dbase::field_number branch_field = 2;

// Up to 15 entries stand one below the other; from 16 on they go in pairs.
constexpr dbase::record_number longest_single_column = 15;
constexpr int description_width = 30;

constexpr std::string_view look_up_field_task = "Getting Field during get_choice() idx/fld";

constexpr LayoutTasks layout_tasks = {
    .field_info = "Getting Field Info. during get_choice()",
    .record_info = "Getting Record Info. during get_choice()",
    .record_count = "Getting Total Records during get_choice()",
};

struct Column {
    std::string_view gap;
    std::string_view record_task;
    std::string_view description_task;
    std::string_view value_task;
};

constexpr Column left_column = {
    .gap = "",
    .record_task = "Getting Left Column Record during get_choice()",
    .description_task = "Getting Left Column LINK Field Description during get_choice()",
    .value_task = "Getting Left LINK Field CHOICE as DESCRIPTION during get_choice()",
};

constexpr Column right_column = {
    .gap = "  ",
    .record_task = "Getting Right Column Record during get_choice()",
    .description_task = "Getting Right Column LINK Field Description during get_choice()",
    .value_task = "Getting Right LINK Field CHOICE as DESCRIPTION during get_choice()",
};

void print_entry(dbase::table_handle table, dbase::record_number entry, int digits,
                 const Column& column) {
    read_record(table, entry, column.record_task);
    std::string text = read_field(table, description_field, column.description_task);
    // An entry without a description is shown by its value.
    if (text.empty()) text = read_field(table, value_field, column.value_task);
    bbs_printf("%s%s%*ld%s %-*.*s", column.gap, prompt(Prompt::open_bracket), digits, entry,
               prompt(Prompt::close_bracket), description_width, description_width, text);
}

// False when the caller has seen enough.
bool pause_listing() {
    ansi_save_cursor();
    print_in(Colour::white, Prompt::more);
    print_in(Colour::green, " %s%s", prompt(Prompt::press_enter), prompt(Prompt::or_stop_list));
    ansi_fg(Colour::cyan);
    const pc::KeyCode key = dos::upper_case(wait_key());
    if (key == key_exit_request) std::exit(EXIT_FAILURE);
    // Goes back to where the prompt began, so that the next entries take its place on the cleared
    // line.
    ansi_restore_cursor();
    ansi_clear_eol();
    return key != 'S';
}

}  // namespace

// A failed opening shows in is_open, which must be asked before the table is used.
ChoiceTable::ChoiceTable(std::string_view name) {
    if (checked(dbase::dopen(choice_handle_, name, shared_read),
                "Trying to Open CHOICE .DBF listed in LINK CONFIGURATION")) {
        layout_ = read_layout(choice_handle_, layout_tasks);
    } else {
        dos::console::print("\r\n%s Link File is bad or missing.\r\n", name);
    }
}

ChoiceTable::~ChoiceTable() {
    if (!is_open()) return;
    dbase::dclose(choice_handle_);
    dbase::dset_status(dbase::status_ok);
}

void ChoiceTable::list() const {
    ansi_fg(Colour::cyan);
    const int digits = dos::digit_count(count());
    int lines = 0;
    for (dbase::record_number entry = 1; entry <= count(); ++entry) {
        print_entry(choice_handle_, entry, digits, left_column);
        if (count() > longest_single_column && entry < count()) {
            // Takes the next entry within the same pass, so 17 entries give nine lines: 1 and 2, 3
            // and 4, and at last 17 alone.
            print_entry(choice_handle_, ++entry, digits, right_column);
        }
        door_newline();
        // Counts printed lines, not entries.
        if (++lines > output_state.page_lines) {
            lines = 0;
            if (!pause_listing()) return;
        }
    }
}

std::string ChoiceTable::select(dbase::record_number entry) {
    read_record(choice_handle_, entry, "Getting RECORD selected from get_choice()");
    return read_field(choice_handle_, value_field, "Getting Field DATA from selected get_choice()");
}

std::string ChoiceTable::question() const {
    return read_field(choice_handle_, description_field,
                      "Getting Field Description for OTHER get_choice");
}

int ChoiceTable::branch() const {
    // The branch is the third field, which a table of two fields lacks.
    if (std::ssize(layout_.fields) <= branch_field) return 0;
    return dos::text_to_long(read_field(choice_handle_, branch_field,
                                        "Getting Field to Branch to from selected get_choice()"));
}

const dbase::field_info* ChoiceTable::index_field(int number) const {
    std::string_view unused;
    // A trial read finds out whether the field exists, and a failure goes through checked; the
    // text itself is not needed.
    if (!checked(dbase::dfget(choice_handle_, number - 1, unused), look_up_field_task)) {
        return nullptr;
    }
    // Points into layout_, so it is valid no longer than this object.
    return &layout_.fields[static_cast<std::size_t>(number - 1)];
}

// Reads the records in order and stops at the first match, so later duplicates are not reached.
// Part of a field is enough: RED finds Dark Red. With index 2 and result 1 it searches the second
// field and returns the first field of the same record, which is still in the buffer. An empty
// table gives nullopt.
std::optional<std::string> ChoiceTable::look_up(int index, std::string_view upper_text,
                                                int result) const {
    for (dbase::record_number entry = 1; entry <= count(); ++entry) {
        read_record(choice_handle_, entry, "Getting Record during get_choice() idx/fld");
        if (dos::contains_upper(read_field(choice_handle_, index - 1, look_up_field_task),
                                upper_text)) {
            return read_field(choice_handle_, result - 1, look_up_field_task);
        }
    }
    return std::nullopt;
}

}  // namespace door
