#include "manager/create_dialogue.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "manager/failures.h"
#include "manager/field_dialogue.h"
#include "manager/number_entry.h"
#include "manager/screen.h"
#include "manager/table.h"
#include "manager/view.h"
#include "platform/dos/console.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

constexpr int long_record_length = 3000;  // above it, the sysop is told to be careful
constexpr int extra_listing_lines = 6;    // the listing has no heading and prompt to make room for

struct NewTable {
    int new_field_count = 0;
    std::vector<dbase::field_info> field_table;
    int running_record_length = 0;  // without the deletion mark
    bool memo_file_pending = true;

    // The file exists, and the sysop has agreed to lose it.
    bool replaces_table = false;
    bool replaces_memos = false;

    bool replaces_files() const { return replaces_table || replaces_memos; }
};

// Asks once about a file that exists. Anything but Y ends the program, with nothing replaced yet.
void confirm_replacing(std::string_view name, bool& agreed) {
    if (agreed || dos::find(name).empty()) return;
    print(Ink::warning, "\n\n*** Warning *** %s already exists.", name);
    agreed = ask_yes("\nDo you want to REPLACE it and lose all that it holds? (Y/N) ");
    if (!agreed) std::exit(EXIT_SUCCESS);
}

int ask_field_count() {
    while (true) {
        print(Ink::label, "\n\ndBase III Compatible Files can have up to 128 Fields.");
        prompt("\nHow many data fields do you want in your database? ");
        const int count = read_int_input(field_number_digits);
        if (count <= dbase::max_fields) return count;
    }
}

void explain_fields(int count) {
    dos::console::clear();
    print(Ink::normal,
          "\nIn order to create your NEW database you must NOW define the fields."
          "\nTo do this, you must tell ZORNAL a few things about your database..."
          "\n\nWe will need to know the following for each field :");
    print(Ink::value,
          "\n\n          1) Field Name     (up to 10 characters)"
          "\n          2) Field Type     (character, date, logical, memo, or numeric)"
          "\n          3) Field Length   (length of field)"
          "\n          4) Decimal Places (only for numeric Field Types)");
    print(Ink::label, "\n\n\n               *** You Will be asked this for %d fields ***\n", count);
    ask_key("\n\n\n              <Press any key to continue and define fields>");
    dos::console::clear();
}

// Where an old table stands, the memo file waits until that table is gone: a dialogue that is
// broken off must not leave the old records with a new memo file.
void prepare_memo_file(NewTable& table) {
    if (!table.memo_file_pending) return;
    confirm_replacing(memo_name(), table.replaces_memos);
    if (!table.replaces_files()) table.memo_file_pending = !check(dbase::tcreate(memo_name()));
}

void show_field(int number, const dbase::field_info& field, int record_length) {
    dos::console::clear();
    print(Ink::label, "\nOk, this is what you told me you want Field #%d to be.", number);
    print(Ink::normal, "\n\n\n       Field Name   = %s", field.name);
    dos::print("\n             Type   = %s", dos::to_lower({&field.type, 1}));
    dos::print("\n             Length = %d", field.length);
    if (field.type == dbase::numeric_field) {
        dos::print("\n             Places = %d", field.decimals);
    }
    dos::print("\n      Record Length = %d of 4000, with %d available.", record_length,
               dbase::max_record_data - record_length);
}

bool confirm_field(const NewTable& table, int number, const dbase::field_info& field) {
    const int record_length = table.running_record_length + field.length;
    show_field(number, field, record_length);
    if (record_length > dbase::max_record_data) {
        print(Ink::warning, "\n *** ERROR *** You have exceeded 4000 byte record length. ***");
        return false;
    }
    if (record_length > long_record_length && record_length < dbase::max_record_data) {
        print(Ink::warning, "\n *** Warning *** There is still %d fields to add.",
              table.new_field_count - number + 1);
        dos::print("\n *** Be Careful that you don't run out of record length ***");
    }
    return ask_key("\n\n\nIs this field information correct? (Y/N) ") != 'N';
}

// Not even a logical field fits into a full record, so the fields still to add cannot be added. The
// sysop keeps those so far, or gives up with nothing created.
void stop_at_full_record(NewTable& table, int number) {
    print(Ink::warning, "\n\n *** The record is full: no more fields fit in its 4000 bytes. ***");
    const std::string question = dos::format(
        "\nCreate the table with the %d fields so far (Y), or give up (N)? ", number - 1);
    while (true) {
        const pc::KeyCode key = ask_key(question);
        if (key == 'Y') break;
        if (key == 'N') std::exit(EXIT_SUCCESS);
    }
    table.new_field_count = number - 1;
}

void define_fields(NewTable& table) {
    for (int number = 1; number <= table.new_field_count;) {
        if (table.running_record_length == dbase::max_record_data) {
            stop_at_full_record(table, number);
            return;
        }
        const dbase::field_info field = ask_field(number);
        if (field.type == dbase::memo_field) prepare_memo_file(table);
        if (!confirm_field(table, number, field)) continue;
        table.field_table.push_back(field);
        table.running_record_length += field.length;
        ++number;
    }
}

void list_fields(const std::vector<dbase::field_info>& fields) {
    dos::console::clear();
    print(Ink::label, "\nField Setup is as follows :");
    int number = 0;
    int lines = 0;
    for (const dbase::field_info& field : fields) {
        print(Ink::normal, "\nField [%3d] - Name:%-10s  Type:%c  Length:%-3d  Decpl:%-2d", ++number,
              field.name, field.type, field.length, field.decimals);
        if (++lines < view_state.screen_lines + extra_listing_lines) continue;
        if (ask_key("\n*** Pausing - Press Any Key to Continue or [Q]uit ***") == 'Q') return;
        lines = 1;
    }
}

void create_files(NewTable& table) {
    const bool memo_file_waits = table.replaces_files() && table.memo_file_pending &&
                                 dbase::has_memo_field(table.field_table);
    // The table may have come into being while the fields were typed.
    confirm_replacing(table_state.table_name, table.replaces_table);

    print(Ink::normal, "\nCreating .DBF file %s ...", table_state.table_name);
    check_or_exit(dbase::dcreate(table_state.table_name, table.field_table, dbase::Dialect::dbase3),
                  "\a\a\a *** %s ***");
    dos::print(" File Successfully created.");
    if (memo_file_waits) check(dbase::tcreate(memo_name()));
}

}  // namespace

void create_table() {
    NewTable table;
    confirm_replacing(table_state.table_name, table.replaces_table);
    table.new_field_count = ask_field_count();
    explain_fields(table.new_field_count);
    define_fields(table);
    list_fields(table.field_table);
    ask_key("\n\nAbout to create .DBF file with above fields, press any key.");
    create_files(table);
    if (ask_key("\n\nDo you want to go to DataBase Work Screen Now? (Y/N) ") == 'N') {
        std::exit(EXIT_SUCCESS);
    }
}

}  // namespace manager
