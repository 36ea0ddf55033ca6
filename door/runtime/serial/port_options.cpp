/*
 * Turns a port option found in either of two texts into the settings for opening the port. The
 * text is cut to length, must hold two colons and is split into two fields; the first letter of
 * the first field picks a FOSSIL, a DigiBoard or, failing both, a UART. A UART's base and IRQ are
 * only noted for `serial_open` to use, while the other two drivers are looked for at once.
 */
#include "door/runtime/serial/port_options.h"

#include <algorithm>
#include <optional>
#include <string>

#include "door/runtime/door_state.h"
#include "door/runtime/serial/port_driver.h"
#include "door/runtime/serial/serial.h"
#include "platform/dos/text.h"
#include "platform/pc/pic.h"

namespace door {
namespace {

constexpr std::string_view keyword = "PORT";
constexpr std::size_t option_width = 15;
constexpr std::size_t colons_within = 12;
constexpr std::size_t first_field_start = keyword.size() + 1;
constexpr std::size_t first_field_width = 4;
constexpr std::size_t second_field_width = 2;

std::optional<std::string> find_port_option(std::string_view text) {
    std::string option = dos::to_upper(text.substr(0, option_width));
    if (!dos::contains(option, keyword)) return std::nullopt;
    return option;
}

// No character is refused: letters count on from A, whatever they are.
std::uint16_t hexadecimal(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) {
        // "3F8" runs through 3, 63 and 1016, which is 0x3F8.
        value = value * 16 + (digit > '9' ? digit - 'A' + 10 : digit - '0');
    }
    return static_cast<std::uint16_t>(value);
}

door_open_result use_uart(std::string_view base_field, std::string_view irq_field) {
    const int irq = dos::text_to_long(irq_field);
    // The IRQ is checked before anything is stored, so a refused option leaves `serial_state` as
    // it was.
    if (irq < 0 || irq >= pc::pic::irq_count) return port_syntax_error;
    serial_state.uart_base = hexadecimal(base_field);
    serial_state.irq = irq;
    serial_state.port_override = true;
    return door_ok;
}

door_open_result use_driver(bool (*detect)(), int port) {
    // The detectors take the port from `door_state`, so it has to be there before they run.
    door_state.com_port = port;
    return detect() ? door_ok : port_driver_missing;
}

door_open_result follow_option(std::string_view option) {
    const std::string_view head = option.substr(0, colons_within);
    if (std::ranges::count(head, ':') != 2) return port_syntax_error;

    const std::string_view first_field =
        dos::before_first(option.substr(first_field_start, first_field_width), ':');
    // In "PORT:3F8:4" the last colon is at 8, so this field is "4".
    const std::string_view second_field = option.substr(head.rfind(':') + 1, second_field_width);
    const int port_digit = (second_field.empty() ? '\0' : second_field.front()) - '0';

    // FOSSIL ports count from 0: "PORT:F:1" asks for port 0, "PORT:D:1" for port 1.
    if (first_field.starts_with('F')) return use_driver(detect_fossil, port_digit - 1);
    if (first_field.starts_with('D')) return use_driver(detect_digiboard, port_digit);
    return use_uart(first_field, second_field);
}

}  // namespace

door_open_result parse_port_options(std::string_view first, std::string_view second) {
    std::optional<std::string> option = find_port_option(first);
    if (!option) option = find_port_option(second);
    if (!option) return door_ok;

    const door_open_result result = follow_option(*option);
    // An option that works also ends local mode; without an option the mode is left alone.
    door_state.local_mode = result != door_ok;
    return result;
}

}  // namespace door
