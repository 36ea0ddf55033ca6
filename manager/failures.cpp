/*
 * Turns a kit status into a message on the screen and, where the caller asks for it, into the end
 * of the program. The checks all report through report_failure, which takes the kit's message and
 * clears its status in one step.
 */
#include "manager/failures.h"

#include <cstdint>
#include <cstdlib>

#include "manager/screen.h"
#include "platform/dos/system.h"

namespace manager {

void clear_kit_status() {
    dbase::dset_status(dbase::status_ok);
}

std::string take_kit_message() {
    // The text is copied before the status is cleared, as it describes the status that is about to
    // go.
    std::string message(dbase::derror_text());
    clear_kit_status();
    return message;
}

void report_failure(std::string_view format) {
    print(Ink::warning, format, take_kit_message());
}

bool check(dbase::kit_status status, std::string_view format) {
    if (dbase::failed(status)) report_failure(format);
    return !dbase::failed(status);
}

void check_or_exit(dbase::kit_status status, std::string_view format) {
    if (!check(status, format)) exit_with_status(status);
}

void exit_with_status(dbase::kit_status status) {
    // Only eight bits survive: a status of 258 would leave as 2.
    std::exit(static_cast<std::uint8_t>(status));
}

void wait_after_failure() {
    ask_key("\n*** Press Any Key to Continue ***");
}

void show_error_report(dbase::kit_status last_status) {
    const int dos_error = dos::error_number();
    dos::print("\n\n*** AN ERROR HAS OCCURED *** \n\nERROR REPORT :");
    dos::print("\nKIVVEX Error %d", static_cast<int>(last_status));
    dos::print("\nDos Error %s - Number %d\n", dos::error_text(dos_error), dos_error);
    dos::print("\nDatabase Reports : %s", take_kit_message());
}

}  // namespace manager
