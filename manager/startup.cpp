/*
 * Brings the program to an open table or ends it. The completed name goes into the table state
 * first, since opening and the messages take it from there. Whatever leads to an open table passes
 * through one closing step, which ends the program on a failed status and otherwise loads the
 * table's description.
 */
#include "manager/startup.h"

#include <cstdlib>
#include <string>

#include "manager/create_dialogue.h"
#include "manager/failures.h"
#include "manager/line_editor.h"
#include "manager/screen.h"
#include "manager/table.h"
#include "platform/dos/console.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

constexpr std::string_view table_extension = ".DBF";
// Eight characters and the four of the extension.
constexpr int max_typed_name_length = 12;

// The dots and blanks of a directory say nothing about the file's name.
std::string table_name_from(std::string_view text) {
    const dos::PathParts path = dos::split_path(dos::to_upper(text));
    std::string file_name = keep_first_word(path.file_name());
    // A name with a dot keeps its own extension: orders becomes ORDERS.DBF, orders.old becomes
    // ORDERS.OLD.
    if (!dos::contains(file_name, ".")) file_name += table_extension;
    return path.location() + file_name;
}

std::string ask_table_name() {
    while (true) {
        print(Ink::warning,
              "\n\nFileName can be UP TO 8 Characters in Length."
              "\nNo FileName extension is required. .DBF will be added.");
        const std::string answer =
            ask_word("\nWhat is the filename to create? ", max_typed_name_length);
        const std::string name = table_name_from(answer);
        // The limit is checked on the completed name, location included: CUSTOMER.DBF has 12
        // characters and passes, CUSTOMERS.DBF has 13 and is asked for again. A name with another
        // extension is refused too.
        if (!answer.empty() && dos::contains(name, table_extension) &&
            name.size() <= max_typed_name_length) {
            return name;
        }
    }
}

// Goes on with a table that is open, even with a warning, and ends the program otherwise.
void finish_opening(dbase::kit_status status, std::string_view message) {
    if (dbase::failed(status)) {
        print(Ink::warning, "\n\n%s\nThere has been an error opening file : %s", message,
              table_state.table_name);
        exit_with_status(status);
    }
    // A warning is neither failed nor ok: the table is still described, but no success is claimed.
    if (status == dbase::status_ok) {
        print(Ink::label, "\n\nFilename : %s was opened successfully.", table_state.table_name);
    }
    describe_table();
}

// Needs the name in the table state. The kit's message is taken right after the opening it belongs
// to.
void create_and_open_table() {
    create_table();
    const dbase::kit_status status = open_table();
    finish_opening(status, take_kit_message());
}

}  // namespace

void show_banner() {
    dos::console::clear();
    print(Ink::value, "\n                           **** Zornal ****");
    print(Ink::question, "\n                     ...a QUORVANE Pro utility");
    print(Ink::warning, "\n                              Version 1.09\367");
    print(Ink::banner, "\n\n\ndBase III compatible Database Utility.");
}

void start_with_table(std::string_view argument) {
    table_state.table_name = table_name_from(argument);
    const dbase::kit_status status = open_table();
    // Taken before the questions, so that it still tells of this opening when it is printed at the
    // end.
    const std::string message = take_kit_message();

    if (dbase::failed(status)) {
        print(Ink::warning, "\n\n\a\a\a*** ERROR *** Could not load file.");
        if (ask_yes(dos::format("\nWould you like to create this file named : %s? (Y/N) ",
                                table_state.table_name))) {
            return create_and_open_table();
        }
        // No to both questions goes on to the closing step, which prints the message and exits
        // with the failed status; quitting here reports success instead.
        if (ask_yes("\n\nDo you want to Quit? (Y/N) ")) std::exit(EXIT_SUCCESS);
    }
    finish_opening(status, message);
}

void start_without_table() {
    print(Ink::warning,
          "\n\n\nYou did not pass a command line filename argument when loading this program.\n"
          "\nIf you want to LOAD an existing database Type ZORNAL <file> at DOS PROMPT."
          "\nThe filename can be UP TO 8 Characters in Length with NO EXTENSION.");
    if (!ask_yes("\n\nSince you didn't type a file with the command line,"
                 "\nDo you want to create a new database? (Y/N) ")) {
        std::exit(EXIT_SUCCESS);
    }
    table_state.table_name = ask_table_name();
    create_and_open_table();
}

}  // namespace manager
