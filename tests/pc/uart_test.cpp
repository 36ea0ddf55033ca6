/*
 * Programs the serial chip through its registers and checks which interrupts come, in what order,
 * and what happens to the bytes. The small driver in test_port does the setting up and serving,
 * while the fake host moves the caller's bytes and modem lines. Tests that examine the registers
 * by hand open the port with master mask 0xFE: IRQ 4 is then blocked, and causes and bytes stay in
 * the chip until the test reads them.
 */
#include <gtest/gtest.h>

#include "platform/pc/machine.h"
#include "platform/pc/timer.h"
#include "test_port.h"
#include "tests/fake_host/fake_host.h"

namespace {

using namespace pc;
using namespace std::chrono_literals;
using test_port::open_uart;
using test_port::read;
using test_port::UartSetup;
using test_port::write;

class Uart : public testing::Test {
protected:
    void SetUp() override { power_on(Role::door); }
};

struct Wiring {
    const char* name;
    UartSetup setup;
    const char* arrives;
};

// IRQ 10 is input 2 of the slave, hence vector 0x70 + 2 and mask 0xFB with bit 2 clear. The slave
// reports through input 2 of the master, so that input must be open too and both controllers need
// an end of interrupt for level 2.
UartSetup on_slave(std::uint8_t master_mask, std::uint8_t master_eoi, std::uint8_t slave_eoi) {
    return {.card_irq = 10,
            .vector = 0x72,
            .master_mask = master_mask,
            .slave_mask = 0xFB,
            .master_eoi = master_eoi,
            .slave_eoi = slave_eoi};
}

// An empty result means that no interrupt was served. "a" means that the first one was served but
// not properly ended, which blocks the second: 0x63, for example, ends level 3 while level 4 stays
// in service.
const Wiring wirings[] = {
    {"Right", {}, "ab"},
    {"WrongBase", {.card_base = 0x2F8}, ""},
    {"WrongIrq", {.card_irq = 3}, ""},
    {"Masked", {.master_mask = 0xFE}, ""},
    {"WithoutOut2", {.modem_control = uart::mcr_dtr | uart::mcr_rts}, ""},
    {"WithoutRts", {.modem_control = uart::mcr_dtr | uart::mcr_out2}, ""},
    {"WrongEoi", {.master_eoi = 0x63}, "a"},
    {"Slave", on_slave(0xFA, 0x62, 0x62), "ab"},
    {"SlaveWithCascadeMasked", on_slave(0xFE, 0x62, 0x62), ""},
    {"SlaveWithoutMasterEoi", on_slave(0xFA, 0, 0x62), "a"},
    {"SlaveWithoutOwnEoi", on_slave(0xFA, 0x62, 0), "a"},
};

class UartWiring : public Uart, public testing::WithParamInterface<Wiring> {};

TEST_P(UartWiring, OnlyARightDriverKeepsGettingBytes) {
    open_uart(GetParam().setup);
    // The pause makes each byte need its own interrupt. Sent together, both could be fetched in
    // one run of the handler and a missing end of interrupt would not show.
    for (const char* byte : {"a", "b"}) {
        fake_host::caller_sends(byte);
        delay(200ms);
    }
    EXPECT_EQ(test_port::receive(), GetParam().arrives);
}

INSTANTIATE_TEST_SUITE_P(, UartWiring, testing::ValuesIn(wirings),
                         [](const auto& test) { return test.param.name; });

TEST_F(Uart, CausesAreIdentifiedInOrderOfPriority) {
    open_uart({.master_mask = 0xFE});
    write(uart::ier, uart::ier_received | uart::ier_transmitter_empty | uart::ier_modem_status);
    fake_host::set_carrier(false);
    // Fourteen bytes just reach the trigger level. Reading one leaves 13, so the cause changes
    // from data received to the time-out.
    fake_host::caller_sends("0123456789ABCD");

    EXPECT_EQ(read(uart::iir), 0xC4);
    EXPECT_EQ(read(uart::data), '0');
    EXPECT_EQ(read(uart::iir), 0xCC) << "below the trigger level: a time-out";
    while (read(uart::lsr) & uart::lsr_data_ready) read(uart::data);
    // Reading this cause also clears it, so the next read already shows the modem status. The
    // upper bits, 0xC0, say that the FIFOs are on.
    EXPECT_EQ(read(uart::iir), 0xC2);
    EXPECT_EQ(read(uart::iir), 0xC0);
    // 0x08 marks the change of carrier. Reading the register clears it, and nothing is left
    // pending.
    EXPECT_EQ(read(uart::msr), uart::msr_cts | uart::msr_dsr | 0x08);
    EXPECT_EQ(read(uart::iir), 0xC1);

    write(uart::ier, 0);
    write(uart::ier, uart::ier_transmitter_empty);
    EXPECT_EQ(read(uart::iir), 0xC2) << "enabling it again arms the transmitter's interrupt";
    write(uart::data, 'x');
    EXPECT_EQ(read(uart::iir), 0xC2);
}

TEST_F(Uart, TheOlderChipHasNoFifo) {
    uart::fit(uart::Chip::without_fifo);
    open_uart({.master_mask = 0xFE});
    fake_host::caller_sends("abc");
    EXPECT_EQ(read(uart::iir), uart::iir_received);
    // The chip holds a single byte, so two of the three remain on the host.
    EXPECT_EQ(fake_host::bytes_waiting_on_host(), 2u);
}

TEST_F(Uart, SettingUpAgainLosesNothingAndAClosedPortTakesNothing) {
    fake_host::caller_sends("typed ahead");
    open_uart({.master_mask = 0xFE});
    delay(200ms);
    // With its interrupts off the port counts as closed. The one byte left waiting is the "!", so
    // the text typed ahead had already been taken.
    write(uart::ier, 0);
    fake_host::caller_sends("!");
    delay(200ms);
    EXPECT_EQ(fake_host::bytes_waiting_on_host(), 1u);
    open_uart();
    EXPECT_EQ(test_port::receive(), "typed ahead!");
}

// Lives outside the test because the handler that passes the tick on to it captures nothing.
InterruptHandler bios_timer = nullptr;

TEST_F(Uart, ACarrierTestInTheTimerDoesNotSwallowTheRiseOfCts) {
    open_uart();
    bios_timer = get_int_vector(timer_vector);
    set_int_vector(timer_vector, [](Registers& registers) {
        read(uart::msr);
        bios_timer(registers);
    });
    fake_host::set_clear_to_send(false);
    delay(1s);
    fake_host::set_clear_to_send(true);
    // A tick is now due together with the rise of CTS, and the tick's handler reads the modem
    // status. The rise must still be counted: 2 is one interrupt for the fall and one for the
    // rise.
    fake_host::advance(timer::tick_period);
    enable_interrupts();
    EXPECT_EQ(test_port::modem_interrupts, 2);
}

// The inactivity warning waits for the transmitter inside the timer's handler, where no further
// tick could end the wait.
TEST_F(Uart, TheTransmitterEmptiesEvenWhileTheCallerTakesNothing) {
    open_uart();
    fake_host::set_caller_reading(false);
    // Writes without looking at CTS. The caller's refusal shows in CTS, while the transmitter
    // still reports empty, so a wait for it ends.
    for (int count = 0; count < 5000; ++count) write(uart::data, 'x');
    EXPECT_FALSE(read(uart::msr) & uart::msr_cts);
    EXPECT_TRUE(read(uart::lsr) & uart::lsr_transmitter_empty);
}

}  // namespace
