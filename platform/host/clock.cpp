#include "platform/host/clock.h"

#include <ctime>

namespace host {
namespace {

// Converting to local time is dear, so it is done once a second.
std::time_t converted_second = -1;
CalendarTime converted;

CalendarTime to_calendar(std::time_t second) {
    constexpr int first_year = 1900;
    std::tm local = {};
    localtime_r(&second, &local);
    return {.year = first_year + local.tm_year,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

}  // namespace

Duration monotonic_time() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

Duration rough_time() {
    std::timespec now = {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::seconds(now.tv_sec) + Duration(now.tv_nsec);
}

CalendarTime local_time() {
    const std::time_t second = std::time(nullptr);
    if (second != converted_second) {
        converted = to_calendar(second);
        converted_second = second;
    }
    return converted;
}

}  // namespace host
