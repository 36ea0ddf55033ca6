/*
 * Turns a field's link keyword into a value in the walk's buffer, so that the caller has nothing
 * to type. The texts of the call and the clock are tried first, then DATE, then DEFAULT, and the
 * first match wins. Each match goes through fill, which suits the value to the field and shows it.
 * A false result sends the walk on to ask the caller.
 */
#include "door/app/entry/keyword_fills.h"

#include <algorithm>
#include <optional>

#include "dbase/date.h"
#include "door/app/entry/job_number.h"
#include "door/app/entry/profile.h"
#include "door/app/entry/profile_memos.h"
#include "door/runtime/door_state.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr int noon = 12;

std::string digits_of(std::string text) {
    std::erase_if(text, [](char character) { return !dos::is_digit(character); });
    return text;
}

// JOHN Q SMITH gives Q SMITHJOHN.
std::string surname_first(const std::string& name) {
    const std::size_t blank = name.find(' ');
    // A name of one word has no blank to split at and is given unchanged.
    return blank == std::string::npos ? name : name.substr(blank + 1) + name.substr(0, blank);
}

std::string today(dbase::date_type type) {
    std::string date;
    dbase::cdsget(date, type);
    return date;
}

std::string time_now() {
    std::string time;
    dbase::ctsget(time, dbase::TimeType::with_seconds);
    return time;
}

// Such as 93-05-17 14:30p.
std::string date_and_time() {
    std::string date = today(dbase::dotted_date);
    std::ranges::replace(date, '.', '-');
    const std::string time = time_now();
    // Cutting at the last colon drops the seconds. The number at the front of the time is the
    // hour, so 11:59 gets an a, while 12:00 and 14:30 get a p.
    return date + ' ' + time.substr(0, time.rfind(':')) +
           (dos::text_to_long(time) < noon ? 'a' : 'p');
}

// The order matters, since keywords are found by substring: DTIME holds TIME.
std::optional<std::string> text_for(const link_record& link) {
    const UserRecord& user = door_state.user_record;
    if (link.has("COMPANY") || link.has("FROM")) return user.city;
    if (link.has("PHONE1")) return user.home_phone;
    if (link.has("PID")) return digits_of(user.data_phone);
    if (link.has("PHONE2")) return user.data_phone;
    if (link.has("SID")) return surname_first(door_state.caller_whole_name);
    if (link.has("NAME")) return door_state.caller_whole_name;
    if (link.has("JOB")) return job_number_text;
    if (link.has("DTIME")) return date_and_time();
    if (link.has("TIME")) return time_now();
    return std::nullopt;
}

// A value that the field cannot hold is neither stored nor shown. Otherwise the caller sees what is
// stored, or today's date in the form that callers read.
bool fill(Walk& walk, std::string_view value, std::optional<std::string_view> shown = {}) {
    walk.field_buffer = suited_value(walk, value);
    // A blank value that stays blank is no refusal; text of which nothing is left is one.
    const bool refused = walk.field_buffer.empty() && !dos::trim(value).empty();
    if (!refused) print_in(Colour::white, "%s", shown.value_or(walk.field_buffer));
    // True after a refusal too: the field counts as filled, with a blank.
    return true;
}

}  // namespace

bool fill_by_keyword(Walk& walk) {
    // An empty text still counts as found, so a caller without a city gets a blank field here.
    if (const auto text = text_for(walk.link())) return fill(walk, *text);
    if (walk.link().has("DATE")) {
        return fill(walk, today(dbase::stored_date), today(dbase::gregorian_date));
    }
    // Without a DEFAULT SETTINGS record get_default gives an empty text, which fill would take as
    // the value; the field is asked instead.
    if (walk.link().has("DEFAULT") && profile_state.default_settings_recno != 0) {
        return fill(walk, from_profile(walk, walk.current_field, get_default(walk.current_field)));
    }
    return false;
}

}  // namespace door
