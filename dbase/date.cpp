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
    std::string stored;
    for (date_type type = 1; type <= date_type_count; ++type) {
        dset_status(status_ok);
        if (cds2s(stored, stored_date, text, type) == status_ok) return stored;
    }
    dset_status(status_ok);
    return std::nullopt;
}

}  // namespace dbase
