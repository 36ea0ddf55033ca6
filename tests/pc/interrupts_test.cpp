/*
 * Checks when timer ticks and Ctrl-Break reach their handlers, and when the speaker sounds, on a
 * fake host whose clock moves only as the tests say. Each test powers the machine on, puts a
 * counting handler into a vector, lets time pass and compares the count. The counters are globals
 * that SetUp leaves alone, so exact counts need a process that starts with them at zero.
 */
#include "platform/pc/interrupts.h"

#include <gtest/gtest.h>

#include "platform/pc/machine.h"
#include "platform/pc/pic.h"
#include "platform/pc/ports.h"
#include "platform/pc/timer.h"
#include "tests/fake_host/fake_host.h"

namespace {

using namespace pc;
using namespace std::chrono_literals;
using timer::tick_period;

int ticks = 0;
int breaks = 0;
InterruptHandler bios_timer = nullptr;

// Passes each tick on to the saved BIOS handler. A handler that does not chain gets no further
// tick until it signals the end of the interrupt itself.
void count_tick(Registers& registers) {
    enable_interrupts();
    ++ticks;
    bios_timer(registers);
    enable_interrupts();
}

class Interrupts : public testing::Test {
protected:
    void SetUp() override {
        power_on(Role::door);
        bios_timer = get_int_vector(timer_vector);
    }
};

TEST_F(Interrupts, TimerTicks1092TimesInAMinute) {
    set_int_vector(timer_vector, count_tick);
    delay(1min);
    // The PC timer ticks about 18.2 times a second, which makes 1092 whole ticks in 60 seconds.
    EXPECT_EQ(ticks, 1092);
    EXPECT_EQ(fake_host::elapsed(), 1min);
}

TEST_F(Interrupts, NoTickIsLostHoweverLongTheProgramComputes) {
    set_int_vector(timer_vector, count_tick);
    disable_interrupts();
    fake_host::advance(200'000 * tick_period);
    // Touching a port while interrupts are off must not let a tick through; all of them wait for
    // enable_interrupts.
    port_in(timer::speaker_port);
    EXPECT_EQ(ticks, 0);
    enable_interrupts();
    EXPECT_EQ(ticks, 200'000);
}

TEST_F(Interrupts, TicksGoToTheHandlerThatWasInstalledWhenTheyFellDue) {
    // These five ticks belong to the BIOS handler and the next three to count_tick, even if they
    // are delivered later.
    fake_host::advance(5 * tick_period);
    set_int_vector(timer_vector, count_tick);
    fake_host::advance(3 * tick_period);
    {
        const InterruptsOff off;
        set_int_vector(timer_vector, bios_timer);
    }
    delay(1s);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Interrupts, ATimerHandlerThatDoesNotChainGetsNoSecondTickUntilTheEndOfInterrupt) {
    set_int_vector(timer_vector, [](Registers&) { ++ticks; });
    delay(1s);
    // This ends interrupt 4, not the timer's, so the waiting tick stays held back.
    port_out(pic::master_command_port, pic::specific_eoi + 4);
    EXPECT_EQ(ticks, 1);
    port_out(pic::master_command_port, pic::specific_eoi + pic::timer_irq);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Interrupts, BreakWaitsForAHandlerAndIsDeliveredOnce) {
    EXPECT_FALSE(break_requested());
    fake_host::press_ctrl_break();
    delay(1s);
    EXPECT_TRUE(break_requested());
    set_int_vector(break_vector, [](Registers&) { ++breaks; });
    delay(1s);
    EXPECT_EQ(breaks, 1);
}

TEST_F(Interrupts, CtrlCIsNoBreakWhileAnotherProgramHasTheTerminal) {
    {
        const TerminalLoan loan;
        // The press falls within the loan, so it is dropped and not kept for later.
        fake_host::press_ctrl_break();
    }
    delay(1s);
    EXPECT_FALSE(break_requested());
}

TEST_F(Interrupts, TheSpeakerRingsTheBellWhenItIsSwitchedOn) {
    port_out(timer::speaker_port, timer::speaker_gate_and_data);
    EXPECT_EQ(fake_host::standard_output(), "\a");
    // Writing back the value just read leaves the speaker on, and only switching it on rings the
    // bell.
    port_out(timer::speaker_port, port_in(timer::speaker_port));
    port_out(timer::speaker_port, 0);
    EXPECT_EQ(fake_host::standard_output(), "");
}

}  // namespace
