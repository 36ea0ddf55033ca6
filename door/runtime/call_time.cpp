/*
 * Measures the call against the wall clock. `logon_stamp` notes the start, and `minutes_used` and
 * `minutes_left` subtract it from a fresh reading, so it has to run before them. The balance is
 * `logon_minutes_left` less the minutes since; the credit is kept apart until `check_time_left` or
 * `adjust_time_allowed` adds it. Results land in `door_state`, and through the store functions in
 * the image of PCBOARD.SYS.
 */
#include "door/runtime/call_time.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "door/runtime/door_files/pcboard_sys.h"
#include "door/runtime/door_state.h"
#include "door/runtime/output.h"
#include "platform/dos/system.h"
#include "platform/dos/text.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/video.h"

namespace door {
namespace {

constexpr int seconds_per_minute = 60;
constexpr int minutes_per_hour = 60;
constexpr int minutes_per_day = 24 * minutes_per_hour;

// By hand, since every key poll comes this way.
std::string two_digit_fields(int first, int second, int third, char separator) {
    const auto tens = [](int number) { return static_cast<char>('0' + number / 10 % 10); };
    const auto ones = [](int number) { return static_cast<char>('0' + number % 10); };
    return {tens(first),  ones(first), separator,   tens(second),
            ones(second), separator,   tens(third), ones(third)};
}

// A later time that reads earlier is on the next day.
int minutes_between(std::string_view earlier, std::string_view later) {
    const int minutes = hhmm_to_minutes(later) - hhmm_to_minutes(earlier);
    // From 23:50 to 00:10 the difference is -1420, and a day more makes it 20.
    return minutes < 0 ? minutes + minutes_per_day : minutes;
}

int minutes_since(std::string_view time) {
    door_state.current_time_text = time_text();
    return minutes_between(time, door_state.current_time_text);
}

int minutes_since_logon() {
    return minutes_since(door_state.start_time_text);
}

// How many of these minutes, counted from `now`, would run into an event that cannot slide.
int event_cut(int minutes, std::string_view now) {
    if (!door_state.event_active || door_state.slide_event) return 0;
    // With 60 minutes at 22:30 and an event at 23:00, 30 are cut.
    const int minutes_to_event = minutes_between(now, door_state.event_time_text);
    return std::max(minutes - minutes_to_event, 0);
}

void warn_time_adjusted() {
    door_newline();
    set_colour(pc::video::light_red);
    door_print_ansi(door_state.prompt_texts[prompt_event_warning]);
}

void cut_for_event(int& minutes, int minutes_in_all, std::string_view now) {
    const int cut = event_cut(minutes_in_all, now);
    if (cut == 0) return;
    // The cut is measured on the whole but taken from one part: 50 minutes left and a credit of
    // 20, with the event 60 away, lower the credit to 10.
    minutes -= cut;
    warn_time_adjusted();
}

}  // namespace

int minutes_used() {
    door_state.logon_minute_of_day = hhmm_to_minutes(door_state.start_time_text);
    return minutes_since_logon();
}

int minutes_left() {
    return door_state.logon_minutes_left - minutes_since_logon();
}

void check_time_left() {
    const int minutes = minutes_left();
    store_minutes_left(minutes);
    // Zero still counts as time, so the end comes at -1: without credit, a balance of 5 ends after
    // 6 minutes.
    if (minutes + door_state.time_credit_minutes >= 0) return;
    door_state.exit_reason = exit_time_expired;
    request_exit();
}

void adjust_time_allowed(int minutes) {
    if (!door_state.doorfile_pcboard) return;
    door_state.time_credit_minutes += minutes;
    // `minutes_left` also refreshes `current_time_text`, so the event is measured from the same
    // reading as the balance.
    const int minutes_in_all = minutes_left() + door_state.time_credit_minutes;
    cut_for_event(door_state.time_credit_minutes, minutes_in_all, door_state.current_time_text);
    store_credit_minutes(door_state.time_credit_minutes);
}

void logon_stamp() {
    door_state.start_date_text = date_text();
    door_state.start_time_text = door_state.current_time_text = time_text();
}

// Only the current layout of PCBOARD.SYS knows of events. The minutes left are those of the
// logon, so the event is as far off as it was then, however long the port took to open.
void apply_event_limit() {
    cut_for_event(door_state.logon_minutes_left, door_state.logon_minutes_left,
                  door_state.start_time_text);
    // The board's own credit is set aside, so from here on `time_credit_minutes` holds just what
    // the door gives or takes; `write_back_pcboard_sys` adds the two.
    door_state.credit_minutes_out = std::exchange(door_state.time_credit_minutes, 0);
}

void minutes_left_at_logon() {
    // Allowed 60 minutes at 20:00, a caller who gets here at 20:15 has 45.
    door_state.logon_minutes_left =
        door_state.time_allowed_minutes - minutes_since(door_state.logon_time_text);
}

std::string date_text() {
    const dos::DateTime now = dos::now();
    return two_digit_fields(now.month, now.day, now.year, '/');
}

std::string time_text() {
    const dos::DateTime now = dos::now();
    return two_digit_fields(now.hour, now.minute, now.second, ':');
}

int hhmm_to_minutes(std::string_view time) {
    const auto two_digits_at = [time](std::size_t position) {
        // `substr` would throw for a position past the end, so an empty time reads as midnight.
        return position < time.size() ? dos::text_to_long(time.substr(position, 2)) : 0;
    };
    return two_digits_at(0) * minutes_per_hour + two_digits_at(3);
}

int seconds_of_day() {
    const dos::DateTime now = dos::now();
    return (now.hour * minutes_per_hour + now.minute) * seconds_per_minute + now.second;
}

void sleep_seconds(int seconds) {
    pc::delay(std::chrono::seconds(seconds));
}

}  // namespace door
