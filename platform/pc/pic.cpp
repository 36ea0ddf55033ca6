#include "platform/pc/pic.h"

#include <bit>

#include "platform/pc/wiring.h"

namespace pc::pic {
namespace {

constexpr std::uint8_t nonspecific_eoi = 0x20;
constexpr std::uint8_t irq_number_mask = irqs_per_controller - 1;

constexpr std::uint8_t bit(int irq) {
    return static_cast<std::uint8_t>(1 << (irq & irq_number_mask));
}

// A bit for each IRQ; the lowest is the most urgent.
struct Controller {
    std::uint8_t masked = 0xFF;
    std::uint8_t raised = 0;
    std::uint8_t in_service = 0;

    unsigned deliverable(unsigned requests) const {
        const unsigned more_urgent = ~in_service & (in_service - 1u);
        return requests & ~masked & more_urgent;
    }

    int put_in_service(unsigned requests) {
        const int irq = std::countr_zero(requests);
        raised &= ~bit(irq);
        in_service |= bit(irq);
        return irq;
    }

    void command(std::uint8_t value) {
        if ((value & ~irq_number_mask) == specific_eoi) in_service &= ~bit(value);
        if (value == nonspecific_eoi) in_service &= in_service - 1;
    }
};

Controller master = {.masked = static_cast<std::uint8_t>(~bit(timer_irq))};
Controller slave;

Controller& controller_of(int irq) {
    return irq < irqs_per_controller ? master : slave;
}

unsigned slave_requests() {
    return slave.deliverable(slave.raised);
}

unsigned master_requests() {
    return master.deliverable(master.raised | (slave_requests() != 0 ? bit(cascade_irq) : 0));
}

}  // namespace

std::uint8_t read_port(std::uint16_t port) {
    const Controller& controller = port < slave_command_port ? master : slave;
    const bool is_mask = port == master_mask_port || port == slave_mask_port;
    return is_mask ? controller.masked : controller.raised;
}

void write_port(std::uint16_t port, std::uint8_t value) {
    switch (port) {
        case master_command_port: master.command(value); break;
        case slave_command_port: slave.command(value); break;
        case master_mask_port: master.masked = value; break;
        case slave_mask_port: slave.masked = value; break;
    }
}

void raise(int irq) {
    controller_of(irq).raised |= bit(irq);
}

void lower(int irq) {
    controller_of(irq).raised &= ~bit(irq);
}

bool requesting() {
    return (master.raised | slave.raised) != 0 && master_requests() != 0;
}

int acknowledge() {
    const int irq = master.put_in_service(master_requests());
    if (irq != cascade_irq || slave_requests() == 0) return irq;
    return irqs_per_controller + slave.put_in_service(slave_requests());
}

void end_timer_interrupt() {
    master.command(specific_eoi + timer_irq);
}

}  // namespace pc::pic
