/*
 * Keeps PCBOARD.SYS in memory for the length of the call. `read_pcboard_sys` loads it into
 * `pcb_image`, finds out its layout and fills `door_state`; the store and toggle functions then
 * change the image but not the file, and `write_back_pcboard_sys` puts it on the disk in one
 * piece. `pcb_old_layout` chooses the offsets, so it has to be settled before anything calls
 * `layout`. The file stays open in between, closed to other programs by its sharing mode.
 */
#include "door/runtime/door_files/pcboard_sys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "door/runtime/door_files/fields.h"
#include "door/runtime/door_state.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// Offsets in both layouts.
constexpr std::size_t sysop_next_offset = 8;
// Bytes 0 to 8 lie outside the user area, so the letter at 8 survives a logoff.
constexpr std::size_t user_area_offset = 9;
// A longer file ends with the node number, as `node_number` reads it.
constexpr std::size_t basic_length = 128;

// After a logoff the user area is blank; this much of it tells.
constexpr std::size_t user_area_sample = 20;

// The fields that both layouts have, in different places.
struct Layout {
    std::size_t error_correcting;
    std::size_t graphics;
    std::size_t record_number;
    std::size_t first_name;
    std::size_t full_name;
    std::size_t logon_time;
    std::size_t credit_minutes;
};

namespace current_layout {
constexpr Layout shared = {.error_correcting = 9,
                           .graphics = 11,
                           .record_number = 23,
                           .first_name = 25,
                           .full_name = 84,
                           .logon_time = 56,
                           .credit_minutes = 78};
constexpr std::size_t port_speed = 13;
constexpr std::size_t connect_speed = 18;
constexpr std::size_t logon_minute = 52;
constexpr std::size_t minutes_used = 54;  // negative
constexpr std::size_t minutes_allowed = 61;
constexpr std::size_t minutes_left = 109;
constexpr std::size_t node = 111;
constexpr std::size_t event_time = 112;
constexpr std::size_t event_time_colon = 114;  // the mark of this layout
constexpr std::size_t event_active = 117;
constexpr std::size_t slide_event = 119;
constexpr std::size_t com_port = 125;
// One past the basic length: a file of 128 bytes does not have it, and it reads as off.
constexpr std::size_t ansi = 128;
}  // namespace current_layout

namespace old_layout {
constexpr Layout shared = {.error_correcting = 125,
                           .graphics = 56,
                           .record_number = 70,
                           .first_name = 41,
                           .full_name = 14,
                           .logon_time = 84,
                           .credit_minutes = 119};
constexpr std::size_t connect_speed = 10;
constexpr std::size_t connect_speed_width = 4;
constexpr std::size_t logon_seconds = 72;
constexpr std::size_t seconds_allowed = 76;
}  // namespace old_layout

constexpr char seven_bit_caller = '7';
constexpr std::uint8_t node_is_at_the_end = 255;

dos::File door_file_handle;
std::string pcb_image;

const Layout& layout() {
    return door_state.pcb_old_layout ? old_layout::shared : current_layout::shared;
}

// Reading.

std::string_view first_word_at(std::size_t offset, std::size_t width) {
    return dos::before_first(text_at(pcb_image, offset, width), ' ');
}

int signed_word_at(std::size_t offset) {
    return static_cast<std::int16_t>(word_at(pcb_image, offset));
}

// Seconds in the Microsoft Binary Format: three bytes of fraction, whose leading 1 gives its place
// to the sign, and a power of two that counts from 128.
int mbf_minutes_at(std::size_t offset) {
    constexpr int fraction_bits = 24;
    constexpr int leading_bit = 1 << (fraction_bits - 1);
    constexpr int exponent_bias = 128;
    constexpr double seconds_per_minute = 60;
    constexpr double most_minutes = std::numeric_limits<std::int16_t>::max();

    const int exponent = byte_at(pcb_image, offset + 3);
    // In this format an exponent of 0 means zero, whatever the fraction holds.
    if (exponent == 0) return 0;
    const int fraction = word_at(pcb_image, offset) | byte_at(pcb_image, offset + 2) << 16;
    // An hour, 3600 seconds, is stored as the bytes 00 00 61 8C: the fraction 0x610000 with its
    // leading bit is 0xE10000, and 140 - 128 - 24 scales that by 2 to the power -12, giving 3600.
    const double seconds =
        std::ldexp(fraction | leading_bit, exponent - exponent_bias - fraction_bits);
    // Capped while still a `double`: the largest exponents give values that no `int` holds.
    const auto minutes = static_cast<int>(std::min(seconds / seconds_per_minute, most_minutes));
    return fraction & leading_bit ? -minutes : minutes;
}

// Up to the third blank, so a shorter name keeps a blank or two at its end. Only the screens show
// the name so; owners go by the whole field, or MARY ANN DE VRIES would be MARY ANN DE.
std::string_view three_words(std::string_view name) {
    int blanks = 0;
    const auto end = std::ranges::find_if(name, [&](char c) { return c == ' ' && ++blanks == 3; });
    return {name.begin(), end};
}

void take_switches() {
    door_state.screen_display = flag_at(pcb_image, pcb_display_offset);
    door_state.printer_on = flag_at(pcb_image, pcb_printer_offset);
    door_state.page_bell_on = flag_at(pcb_image, pcb_page_bell_offset);
    door_state.caller_alarm_on = flag_at(pcb_image, pcb_caller_alarm_offset);
}

void take_shared_fields(const Layout& at) {
    DoorState& call = door_state;
    call.error_correcting = flag_at(pcb_image, at.error_correcting);
    // The code of '7' is odd, so `flag_at` alone would take this caller for one with ANSI.
    if (byte_at(pcb_image, at.graphics) != seven_bit_caller) {
        note_ansi(call.caller_ansi, flag_at(pcb_image, at.graphics));
    }
    call.user_record_no = word_at(pcb_image, at.record_number);
    call.caller_first_name = first_word_at(at.first_name, first_name_width);
    const std::string_view full_name = text_at(pcb_image, at.full_name, caller_name_width);
    call.caller_name = three_words(full_name);
    call.caller_whole_name = dos::trim_right(full_name);
    call.logon_time_text = first_word_at(at.logon_time, hhmm_width);
    call.time_credit_minutes = signed_word_at(at.credit_minutes);
}

int node_number() {
    const std::uint8_t node = byte_at(pcb_image, current_layout::node);
    // A node byte of 255, or a file longer than 128 bytes, leads to the last two bytes, which have
    // room for numbers beyond a byte, such as 300.
    const bool at_the_end = node == node_is_at_the_end || pcb_image.size() > basic_length;
    return at_the_end ? word_at(pcb_image, pcb_image.size() - 2) : node;
}

void take_current_fields() {
    namespace at = current_layout;
    DoorState& call = door_state;
    call.dte_rate_text = first_word_at(at::port_speed, speed_width);
    call.baud_text = first_word_at(at::connect_speed, speed_width);
    call.logon_minute_of_day = word_at(pcb_image, at::logon_minute);
    call.prior_minutes_used = -signed_word_at(at::minutes_used);
    call.time_allowed_minutes = word_at(pcb_image, at::minutes_allowed);
    call.logon_minutes_left = signed_word_at(at::minutes_left);
    call.node_text = std::to_string(node_number());
    call.event_time_text = first_word_at(at::event_time, hhmm_width);
    call.event_active = flag_at(pcb_image, at::event_active);
    call.slide_event = flag_at(pcb_image, at::slide_event);
    call.com_port = dos::text_to_long(text_at(pcb_image, at::com_port, 1));
    note_ansi(call.ansi_in_ng, flag_at(pcb_image, at::ansi));
}

void take_old_fields() {
    namespace at = old_layout;
    DoorState& call = door_state;
    call.baud_text = first_word_at(at::connect_speed, at::connect_speed_width);
    const bool local = call.baud_text.starts_with('L');
    if (local) call.baud_text += 'l';  // the field has room for "Loca" only
    // This layout has no offset for a port, so the speed decides: one that begins with L means
    // port 0, anything else port 1.
    call.com_port = local ? 0 : 1;
    // Seconds since midnight come out as the minute of the day: 72,000 make 1200, which is 20:00.
    call.logon_minute_of_day = mbf_minutes_at(at::logon_seconds);
    // `logon_minutes_left` is not set here; `minutes_left_at_logon` works it out from this.
    call.time_allowed_minutes = mbf_minutes_at(at::seconds_allowed);
    call.node_text = " ";
}

bool caller_has_logged_off() {
    // A NUL, or a file too short for the sample, makes the texts differ, so neither passes for a
    // logoff.
    return text_at(pcb_image, user_area_offset, user_area_sample) ==
           std::string(user_area_sample, ' ');
}

bool has_first_name() {
    return layout().first_name < pcb_image.size() && pcb_image[layout().first_name] != ' ';
}

// Writing.

// A field that the file does not have, whole, is not written.
void put_field(std::size_t offset, std::string_view bytes) {
    // No write can lengthen the image. Until a PCBOARD.SYS is read it is empty, so the store
    // functions can be called for other door files and change nothing.
    if (offset + bytes.size() <= pcb_image.size()) bytes.copy(&pcb_image[offset], bytes.size());
}

void door_image_word(int value, std::size_t offset) {
    put_field(offset, word_bytes(value));
}

void blank_pcb_user_area() {
    // Blank by blank, so a file shorter than 128 bytes is cleared up to its end; `put_field` would
    // refuse the area as one piece.
    for (std::size_t offset = user_area_offset; offset < basic_length; ++offset) {
        put_field(offset, " ");
    }
}

}  // namespace

door_open_result read_pcboard_sys(std::string_view path) {
    door_file_handle =
        dos::File(path, {.access = dos::Access::read_write, .sharing = dos::Sharing::deny_all});
    const door_open_result result = read_whole(door_file_handle, pcb_image);
    // Only a file too large to hold is let go; any other that fails stays open until the end.
    if (result == no_memory) door_file_handle.close();
    if (result != door_ok) return result;

    door_state.doorfile_pcboard = true;
    // These offsets hold in both layouts, so the switches are taken even when the next test finds
    // no caller.
    take_switches();
    if (caller_has_logged_off()) return door_file_unreadable;

    // The event's HH:MM begins at 112, which puts its colon at 114. This comes after the logoff
    // test, since a blanked area has no colon and would pass for the old layout.
    door_state.pcb_old_layout = byte_at(pcb_image, current_layout::event_time_colon) != ':';
    take_shared_fields(layout());
    if (door_state.pcb_old_layout) {
        take_old_fields();
    } else {
        take_current_fields();
    }
    return has_first_name() ? door_ok : door_file_unreadable;
}

void write_back_pcboard_sys() {
    if (door_state.exit_reason == exit_logoff) {
        // Both offsets of the credit lie in the user area, so no credit is stored after a logoff.
        blank_pcb_user_area();
    } else {
        // 10 credit minutes from the board and 5 from the door are written as 15; the exchange
        // keeps the 5 from counting twice.
        door_state.credit_minutes_out += std::exchange(door_state.time_credit_minutes, 0);
        store_credit_minutes(door_state.credit_minutes_out);
    }
    door_file_handle.write_at(0, pcb_image);
    door_file_handle.close();
}

void toggle_pcb_flag(bool& flag, std::size_t offset) {
    flag = !flag;
    put_field(offset, flag ? "-1" : " 0");
}

char sysop_next_letter() {
    return static_cast<char>(byte_at(pcb_image, sysop_next_offset));
}

void set_sysop_next_letter(char letter) {
    put_field(sysop_next_offset, {&letter, 1});
}

void store_minutes_left(int minutes) {
    // Offset 109 belongs to the current layout alone; the credit has a place in both.
    if (!door_state.pcb_old_layout) door_image_word(minutes, current_layout::minutes_left);
}

void store_credit_minutes(int minutes) {
    door_image_word(minutes, layout().credit_minutes);
}

}  // namespace door
