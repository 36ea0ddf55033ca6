#include "platform/pc/ports.h"

#include "platform/pc/pic.h"
#include "platform/pc/timer.h"
#include "platform/pc/wiring.h"

namespace pc {
namespace {

constexpr std::uint8_t floating_bus = 0xFF;

bool is_pic_port(std::uint16_t port) {
    return port == pic::master_command_port || port == pic::master_mask_port ||
           port == pic::slave_command_port || port == pic::slave_mask_port;
}

}  // namespace

std::uint8_t port_in(std::uint16_t port) {
    safe_point();
    if (is_pic_port(port)) return pic::read_port(port);
    if (port == timer::speaker_port) return timer::read_speaker_port();
    if (const auto offset = uart::register_at(port)) return uart::read_register(*offset);
    return floating_bus;
}

void port_out(std::uint16_t port, std::uint8_t value) {
    if (is_pic_port(port)) {
        pic::write_port(port, value);
    } else if (port == timer::speaker_port) {
        timer::write_speaker_port(value);
    } else if (const auto offset = uart::register_at(port)) {
        uart::write_register(*offset, value);
    }
    safe_point();
}

}  // namespace pc
