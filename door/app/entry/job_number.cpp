#include "door/app/entry/job_number.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/console.h"
#include "platform/dos/file.h"
#include "platform/dos/format.h"
#include "platform/dos/system.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::string_view default_jobnum_file = "JOBNUM";

// The file's one record: the last number given out, a NUL, and whatever was there before.
constexpr dos::Region job_record = {.offset = 0, .length = 33};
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

std::int32_t number_after(std::string_view record) {
    const std::int32_t last = std::max(dos::text_to_long(record), 0);
    return last % std::numeric_limits<std::int32_t>::max() + 1;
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
    job_number_text = std::to_string(number_after(record));
    record.replace(0, job_number_text.size() + 1, job_number_text + '\0');
    if (!file.write_at(job_record.offset, record)) give_up("Unable to write to JOBNUM file");
}

}  // namespace door
