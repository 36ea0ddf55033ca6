#include "door/runtime/door_files/text_door_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "door/runtime/call_time.h"
#include "door/runtime/door_files/fields.h"
#include "door/runtime/door_state.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// How much of a line counts.
constexpr std::size_t whole_line = std::string_view::npos;
constexpr std::size_t number_width = 5;
constexpr std::size_t page_length_width = 3;
constexpr std::size_t node_width = 3;
constexpr std::size_t first_word_width = 14;
constexpr std::size_t city_width = 24;
constexpr std::size_t phone_width = 13;
constexpr std::size_t password_width = 12;
constexpr std::size_t protocol_width = 15;
constexpr std::size_t date_width = 8;
constexpr std::size_t comment_width = 30;
constexpr std::size_t bbs_name_width = 63;

// Lines count from 1. One that the file lacks is empty, which is all the shorter forms need.
struct Lines {
    std::vector<std::string_view> lines;

    std::string_view text(std::size_t line, std::size_t width = whole_line) const {
        return line <= lines.size() ? text_at(lines[line - 1], 0, width) : "";
    }
    int number(std::size_t line, std::size_t width = number_width) const {
        return dos::text_to_long(text(line, width));
    }
    bool yes(std::size_t line) const { return flag_at(text(line), 0); }
};

// What several kinds of file have.

int com_number(std::string_view com_line) {
    return dos::text_to_long(text_at(com_line, std::string_view("COM").size(), whole_line));
}

void take_port(int com_port) {
    door_state.com_port = com_port;
    if (com_port == 0) door_state.baud_text = local_baud_text;
}

// The connect speed follows the port.
void parse_com_line(const Lines& file, std::size_t line) {
    door_state.baud_text = file.text(line + 1, speed_width);
    take_port(com_number(file.text(line)));
}

void take_full_name(const Lines& file, std::size_t line) {
    door_state.caller_name = door_state.user_record.name = file.text(line, caller_name_width);
    door_state.caller_whole_name = dos::trim_right(file.text(line));
    door_state.caller_first_name = dos::before_first(file.text(line, first_word_width), ' ');
}

void take_security(const Lines& file, std::size_t line) {
    door_state.security_text = file.text(line, number_width);
    door_state.user_record.security = static_cast<std::uint8_t>(file.number(line));
}

void take_page_length(const Lines& file, std::size_t line) {
    door_state.page_length = door_state.user_record.page_length =
        static_cast<std::uint8_t>(file.number(line, page_length_width));
}

// The four kinds.

// GR is graphics, NG and 7E are not; the second letter's lowest bit tells them apart.
bool is_graphics_mode(std::string_view mode) {
    return mode.size() >= 2 && !flag_at(mode, 1);
}

void take_door_sys(const Lines& file, DoorState& call, UserRecord& user) {
    parse_com_line(file, 1);
    call.node_text = file.text(4, node_width);
    call.dte_rate_text = file.text(5, speed_width);
    call.screen_display = file.yes(6);
    call.printer_on = file.yes(7);
    call.page_bell_on = file.yes(8);
    call.caller_alarm_on = file.yes(9);
    take_full_name(file, 10);
    user.city = file.text(11, city_width);
    user.home_phone = file.text(12, phone_width);
    user.data_phone = file.text(13, phone_width);
    user.password = file.text(14, password_width);
    take_security(file, 15);
    user.times_on = static_cast<std::uint16_t>(file.number(16));
    user.last_date = yymmdd(file.text(17));
    call.logon_minutes_left = file.number(19);
    note_ansi(call.caller_ansi, is_graphics_mode(file.text(20)));
    take_page_length(file, 21);
    user.expert = file.text(22, 1);
    call.user_record_no = static_cast<std::uint16_t>(file.number(26));
    call.default_protocol = file.text(27, protocol_width);
    user.protocol = file.text(27, 1);
    call.uploads_text = file.text(28, number_width);
    call.error_correcting = file.yes(38);
    note_ansi(call.ansi_in_ng, file.yes(39));
    call.time_credit_minutes = file.number(42);
    call.last_scan_date = file.text(43, date_width);
    user.last_time = file.text(45, hhmm_width);
    user.comment = file.text(50, comment_width);
}

std::string_view callinfo_speed(std::string_view code) {
    constexpr std::array<std::string_view, 6> speeds = {"2400", "300",   "1200",
                                                        "9600", "19200", local_baud_text};
    const auto index = static_cast<std::size_t>(byte_at(code, 0) - '0');
    return index < speeds.size() ? speeds[index] : "";
}

void take_callinfo(const Lines& file, DoorState& call, UserRecord& user) {
    take_full_name(file, 1);
    call.baud_text = callinfo_speed(file.text(2));
    user.city = file.text(3, city_width);
    take_security(file, 4);
    call.logon_minutes_left = file.number(5);
    note_ansi(call.caller_ansi, dos::equal_ignoring_case(file.text(6, 1), "C"));
    user.password = file.text(7, password_width);
    call.user_record_no = static_cast<std::uint16_t>(file.number(8));
    user.home_phone = file.text(17, phone_width);
    call.default_protocol = file.text(20, protocol_width);
    call.last_scan_date = file.text(21, date_width);
    user.times_on = static_cast<std::uint16_t>(file.number(22));
    take_page_length(file, 23);
    call.uploads_text = file.text(25, number_width);
    if (file.text(29).starts_with('L')) call.baud_text = local_baud_text;
    call.com_port = com_number(file.text(30));
    call.dte_rate_text = file.text(32, speed_width);
    call.error_correcting = file.yes(34);
    call.node_text = file.text(37, node_width);
}

void take_dorinfo(const Lines& file, DoorState& call, UserRecord& user) {
    constexpr int ansi_without_graphics = 1;
    constexpr int ansi_graphics = 2;

    call.bbs_name = file.text(1, bbs_name_width);
    parse_com_line(file, 4);
    call.caller_first_name = file.text(7, first_name_width);
    const std::string name = std::string(file.text(7)).append(" ").append(file.text(8));
    call.caller_name = name.substr(0, caller_name_width);
    call.caller_whole_name = dos::trim_right(name);
    user.city = file.text(9, city_width);
    note_ansi(call.ansi_in_ng, file.number(10, whole_line) & ansi_without_graphics);
    note_ansi(call.caller_ansi, file.number(10, whole_line) & ansi_graphics);
    take_security(file, 11);
    call.logon_minutes_left = file.number(12);
}

void take_generic(const Lines& file) {
    take_port(com_number(file.text(2)));
    door_state.logon_minutes_left = file.number(3);
}

// The board's logon time is not known, so the door's own stands in for it.
void begin_text_door_data() {
    door_state.text_door_data = true;
    door_state.screen_display = true;
    door_state.logon_time_text = time_text().substr(0, hhmm_width);
    if (!door_state.doorfile_doorsys) door_state.pcb_users_used = false;
}

}  // namespace

// A 1Ah that is no part of a line end is the DOS end-of-file mark, and ends the text.
std::vector<std::string_view> split_door_file(std::string_view text, std::size_t max_lines) {
    std::vector<std::string_view> lines =
        dos::text_lines(text, dos::BareLineFeed::ends_line, max_lines);
    const auto marked = std::ranges::find_if(
        lines, [](std::string_view line) { return line.find(dos::end_of_file_mark) != line.npos; });
    if (marked != lines.end()) {
        *marked = dos::before_first(*marked, dos::end_of_file_mark);
        lines.erase(marked + 1, lines.end());
    }
    return lines;
}

door_open_result read_text_door_file(std::string_view path) {
    dos::File file(path);
    std::string text;
    const door_open_result result = read_whole(file, text);
    if (result != door_ok) return result;

    begin_text_door_data();
    const Lines lines = {split_door_file(text)};
    if (door_state.doorfile_callinfo) {
        take_callinfo(lines, door_state, door_state.user_record);
    } else if (door_state.doorfile_dorinfo) {
        take_dorinfo(lines, door_state, door_state.user_record);
    } else if (door_state.doorfile_generic) {
        take_generic(lines);
    } else {
        take_door_sys(lines, door_state, door_state.user_record);
    }
    return door_ok;
}

void read_preset_block(const preset_door_block& block) {
    begin_text_door_data();
    take_port(dos::text_to_long({&block.port_digit, 1}));
    door_state.logon_minutes_left = block.minutes_left;
}

}  // namespace door
