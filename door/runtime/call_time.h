// The call's time. It is counted in whole minutes of the wall clock, and may run over midnight.
#pragma once

#include <string>
#include <string_view>

namespace door {

// Since `door_open`; without `prior_minutes_used`.
int minutes_used();

// Without `time_credit_minutes`.
int minutes_left();

// Ends the call in the minute after its last one.
void check_time_left();

// Gives or takes credit minutes, as far as the board's event allows. For PCBOARD.SYS only.
void adjust_time_allowed(int minutes);

// Steps of `door_open`.
void logon_stamp();
void apply_event_limit();
void minutes_left_at_logon();

std::string date_text();  // MM/DD/YY
std::string time_text();  // HH:MM:SS
int hhmm_to_minutes(std::string_view time);
int seconds_of_day();

void sleep_seconds(int seconds);

}  // namespace door
