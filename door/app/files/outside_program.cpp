/*
 * Runs programs and interpreter commands through one helper, which brackets each run with
 * before_external and after_external and leaves the result in last_result.
 */
#include "door/app/files/outside_program.h"

#include "door/app/startup/error_log.h"
#include "door/runtime/external.h"
#include "platform/dos/format.h"
#include "platform/dos/program.h"

namespace door {
namespace {

bool hand_over_to(std::string_view program, const std::vector<std::string>& arguments) {
    before_external();
    last_result = dos::run_program(program, arguments);
    after_external();
    return last_result == 0;
}

}  // namespace

bool run_outside_program(std::string_view path, const std::vector<std::string>& arguments) {
    if (hand_over_to(path, arguments)) return true;
    // A negative result means that the program did not start. A positive one is its own exit code,
    // which gives false without a report.
    if (last_result < 0) {
        error_report(dos::format("DOS SHELL failed during File Transfer in transfer() - Error #%d",
                                 last_result));
    }
    return false;
}

bool run_command(std::vector<std::string> words) {
    // With /C the interpreter carries out this one command and ends; without it, it would stay and
    // wait for input.
    words.insert(words.begin(), "/C");
    return hand_over_to("COMMAND.COM", words);
}

bool copy_file(std::string_view from, std::string_view to) {
    return run_command({"COPY", std::string(from), std::string(to), ">NUL"});
}

}  // namespace door
