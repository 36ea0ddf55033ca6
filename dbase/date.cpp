/*
 * Puts the kit's status in front of the day parsing and writing of dbase/calendar.h. The calls
 * that return a status run inside `operation`, while the parsers of a typed date share one body
 * that clears the status itself. `parse_day` uses its type as an index without a check, so callers
 * check the type first; `format_day` refuses a bad one itself.
 */
#include "dbase/date.h"

#include "dbase/calendar.h"
#include "dbase/operation.h"
#include "platform/dos/format.h"
#include "platform/dos/system.h"

namespace dbase {

kit_status dset_date_type(date_type type) {
    return operation([&] { return is_date_type(type) ? status_ok : error_bad_date_type; });
}

kit_status dcheck_date(std::string_view text, date_type type) {
    return operation([&] {
        if (!is_date_type(type)) return error_bad_date_type;
        return parse_day(text, type) ? status_ok : error_invalid_date;
    });
}

kit_status cds2s(std::string& converted, date_type to, std::string_view text, date_type from) {
    return operation([&] {
        if (!is_date_type(from)) return error_bad_date_type;
        const auto day = parse_day(text, from);
        return day ? format_day(converted, *day, to) : error_invalid_date;
    });
}

kit_status cdsget(std::string& date, date_type type) {
    return operation([&] { return format_day(date, today(), type); });
}

kit_status ctsget(std::string& time, TimeType type) {
    return operation([&] {
        const dos::DateTime now = dos::now();
        time = type == TimeType::with_seconds
                   ? dos::format("%02d:%02d:%02d", now.hour, now.minute, now.second)
                   : dos::format("%02d%02d", now.hour, now.minute);
        return status_ok;
    });
}

std::optional<std::string> parse_any_date(std::string_view text) {
    return parse_date_over(text, {});
}

std::optional<std::string> parse_date_over(std::string_view text, std::string_view stored) {
    dset_status(status_ok);
    const std::optional<Day> before = parse_day(stored, stored_date);
    // An empty or unreadable stored text gives no year to keep, and two typed digits then fall in
    // the window of `full_year`. With 19051225 stored, 12/26/05 becomes 19051226, since 1905 % 100
    // is the 5 that was typed.
    const std::optional<int> kept_year = before ? std::optional(before->year) : std::nullopt;
    for (date_type type = 1; type <= date_type_count; ++type) {
        const std::optional<Day> day = parse_day(text, type, kept_year);
        if (!day) continue;
        std::string converted;
        if (format_day(converted, *day, stored_date) == status_ok) return converted;
    }
    return std::nullopt;
}

}  // namespace dbase
