#include "door/app/browser/scan.h"

#include <array>

#include "door/app/browser/browser_state.h"
#include "door/app/browser/search_levels.h"
#include "door/app/entry/owner.h"
#include "door/app/entry/records.h"
#include "door/app/screen/output.h"
#include "door/runtime/door_state.h"
#include "platform/dos/text.h"
#include "platform/pc/interrupts.h"

namespace door {
namespace {

// The upper, left, lower and right half block, each with the step back onto it: they are sent for
// every record, so they go in one piece.
constexpr std::array<std::string_view, 4> spinner_frames = {"\xDF\033[1D", "\xDD\033[1D",
                                                            "\xDC\033[1D", "\xDE\033[1D"};
std::size_t spinner_position = 0;

void spin() {
    bbs_print(spinner_frames[spinner_position]);
    spinner_position = (spinner_position + 1) % spinner_frames.size();
}

// A scan may send nothing for long, so it gives the timer its turn to look at the carrier.
bool call_goes_on() {
    pc::enable_interrupts();
    return !door_state.exit_requested;
}

// In the record that was read last.
std::optional<dbase::field_number> matching_field(const Scan& scan) {
    const dbase::table_handle table = browse_handle();
    const int end = scan.search_all_fields ? browser_state.field_count() : scan.search_field + 1;
    for (dbase::field_number field = scan.search_field; field < end; ++field) {
        std::string_view value;
        if (dbase::failed(dbase::dfget(table, field, value))) break;
        if (dos::contains_upper(value, scan.search_text)) return field;
    }
    return std::nullopt;
}

void resume_after(Scan& scan, Hit hit) {
    if (scan.search_all_fields && hit.field + 1 < browser_state.field_count()) {
        scan.search_field = hit.field + 1;
    } else {
        scan.resume_at_record(hit.record + 1);
    }
}

}  // namespace

std::optional<Hit> next_hit(Scan& scan) {
    while (!scan.used_up() && call_goes_on()) {
        const dbase::record_number record = scan.search_resume_record;
        if (read_record(browse_handle(), record, "Getting Record during search()") &&
            caller_may_view_record(browse_handle())) {
            spin();
            if (const auto field = matching_field(scan)) {
                const Hit hit{record, *field};
                resume_after(scan, hit);
                return hit;
            }
        }
        scan.resume_at_record(record + 1);
    }
    scan.resume_at_record(scan.last_record + 1);
    return std::nullopt;
}

}  // namespace door
