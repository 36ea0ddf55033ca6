/*
 * Turns a failed operation into a report that goes both to the log and to the sysop's screen. The
 * result has to be in `last_result` first, set directly or through `checked`, because the report
 * and the exit code of `fatal_report` are taken from there. The kit's error text is read while the
 * report is built, so its status is cleared only afterwards.
 */
#include "door/app/startup/error_log.h"

#include <array>
#include <cstdlib>
#include <string>

#include "dbase/status.h"
#include "door/app/startup/config.h"
#include "door/runtime/call_time.h"
#include "platform/dos/console.h"
#include "platform/dos/file.h"
#include "platform/dos/system.h"

namespace door {
namespace {

constexpr std::size_t rule_length = 76;
constexpr int seconds_to_read_report = 2;

std::array<std::string, 8> report_lines(std::string_view task) {
    const dos::DateTime now = dos::now();
    const std::string rule = dos::format("\n%s", std::string(rule_length, '-'));
    return {
        dos::format("\n* AN ERROR HAS OCCURED - ERROR REPORT on %02d/%02d/%2d at %2d:%02d:%02d :",
                    now.month, now.day, now.year, now.hour, now.minute, now.second),
        rule,
        dos::format("\nTask : %s", task),
        dos::format("\nKIVVEX Error #%d", last_result),
        dos::format("\nDos Error #%d -> %s", dos::error_number(),
                    dos::error_text(dos::error_number())),
        dos::format("\n.DBF Error Report : %s", dbase::derror_text()),
        "\nNote: Not all errors may apply to current TASK.",
        rule,
    };
}

}  // namespace

void error_report(std::string_view task) {
    // Both copies are finished before the log is opened, so nothing that happens there can alter
    // the error numbers they quote.
    std::string for_log;
    std::string for_screen;
    for (const std::string& line : report_lines(task)) {
        // Each line starts with its own line feed. The log, opened in text mode, takes it bare;
        // the console gets a carriage return before it.
        for_log += line;
        for_screen += '\r' + line;
    }
    // A log that cannot be opened costs only the copy on disk: the report is still shown below.
    if (!append_to_error_log(for_log)) {
        dos::console::alert(
            dos::format("\r\nERROR - CAN NOT OPEN/CREATE/APPEND to %s", config_record.error_log));
    }
    dos::console::alert(for_screen);

    dbase::dset_status(dbase::status_ok);
    sleep_seconds(seconds_to_read_report);
}

bool checked(int result, std::string_view task) {
    last_result = result;
    if (result < 0) error_report(task);
    return result >= 0;
}

void fatal_report(std::string_view task) {
    error_report(task);
    std::exit(last_result);
}

bool append_to_error_log(std::string_view text) {
    dos::File log(
        config_record.error_log,
        {.access = dos::Access::append, .creation = dos::Creation::when_missing, .text = true});
    if (!log) return false;
    log.write(text);
    return true;
}

}  // namespace door
