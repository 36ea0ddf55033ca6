#include "door/app/entry/job_number.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/console.h"
#include "platform/dos/file.h"
#include "platform/dos/format.h"
#include "platform/dos/system.h"

namespace door {
namespace {

constexpr std::string_view default_jobnum_file = "JOBNUM";

// The file's one record: the last number given out, a NUL, and whatever was there before.
constexpr dos::Region job_record = {.offset = 0, .length = 33};
constexpr std::size_t max_job_digits = job_record.length - 1;
constexpr std::chrono::seconds lock_patience{30};

[[noreturn]] void give_up(std::string_view message) {
    dos::console::alert(
        dos::format("\r\n%s: %s\r\n", message, dos::error_text(dos::error_number())));
    std::exit(EXIT_FAILURE);
}

dos::File open_jobnum_file() {
    constexpr dos::OpenMode mode = {.access = dos::Access::read_write,
                                    .creation = dos::Creation::when_missing};
    if (config_record.jobnum_file.empty()) config_record.jobnum_file = default_jobnum_file;

    dos::File file(config_record.jobnum_file, mode);
    if (!file) file = dos::File(default_jobnum_file, mode);
    if (!file) give_up("Unable to create JOBNUM file");
    return file;
}

// The digits after any leading blanks, without leading zeros; "0" when there are none.
std::string last_number(std::string_view record) {
    record.remove_prefix(std::min(record.find_first_not_of(' '), record.size()));
    std::string digits(record.substr(0, record.find_first_not_of("0123456789")));
    digits.erase(0, digits.find_first_not_of('0'));
    return digits.empty() ? "0" : digits;
}

// Counted in decimal text, since the record holds more digits than any integer. Nothing when the
// next number would not fit: starting again would hand out a number that a job already has.
std::optional<std::string> number_after(std::string_view record) {
    std::string number = last_number(record);
    auto digit = number.rbegin();
    for (; digit != number.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == number.rend()) {
        number.insert(number.begin(), '1');
    } else {
        ++*digit;
    }
    if (number.size() > max_job_digits) return std::nullopt;
    return number;
}

}  // namespace

void take_job_number() {
    dos::File file = open_jobnum_file();
    std::string record(job_record.length, ' ');

    // The lock lasts until the file is closed.
    if (!file.lock(job_record, dos::Lock::exclusive, lock_patience) || !file.read(record)) {
        error_report("Trying to Read bytes from JOBNUM file");
        std::exit(EXIT_FAILURE);
    }
    const std::optional<std::string> next = number_after(record);
    if (!next) {
        error_report("Counting past the largest job number that the JOBNUM file can hold");
        std::exit(EXIT_FAILURE);
    }
    job_number_text = *next;
    record.replace(0, job_number_text.size() + 1, job_number_text + '\0');
    if (!file.write_at(job_record.offset, record)) give_up("Unable to write to JOBNUM file");
}

}  // namespace door
