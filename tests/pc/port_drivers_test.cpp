/*
 * Calls the FOSSIL and DigiBoard serial services through interrupts, with the fake host playing
 * the caller at the far end. Each test starts from a machine just powered on; most then open one
 * kind of port through test_port, send or receive bytes, and compare the registers returned with
 * what the host saw. Time is the fake host's, so waits can be checked to the exact duration.
 */
#include <gtest/gtest.h>

#include "platform/pc/machine.h"
#include "platform/pc/timer.h"
#include "test_port.h"
#include "tests/fake_host/fake_host.h"

namespace {

using namespace pc;
using namespace std::chrono_literals;
using test_port::driver_call;
using test_port::Kind;

class PortDriver : public testing::Test {
protected:
    void SetUp() override { power_on(Role::door); }
};

TEST_F(PortDriver, OnlyALoadedDriverAnswersAndTheFirstToAnswerServesTheRun) {
    load_port_drivers({.fossil = false, .digiboard = false});
    EXPECT_NE(driver_call(fossil::initialise).ax(), fossil::signature);
    EXPECT_NE(driver_call(fossil::initialise_old).ax(), fossil::signature);
    EXPECT_EQ(driver_call(digiboard::identify).text, "");

    // The old FOSSIL answers its older call and not the newer one. Having answered, it keeps the
    // DigiBoard from being found.
    load_port_drivers({.fossil_is_old = true});
    EXPECT_NE(driver_call(fossil::initialise).ax(), fossil::signature);
    EXPECT_EQ(driver_call(fossil::initialise_old).ax(), fossil::signature);
    EXPECT_EQ(driver_call(digiboard::identify).text, "");

    // With both loaded the order of the calls matters: the DigiBoard is asked first, so the FOSSIL
    // call after it gets no signature.
    load_port_drivers({});
    EXPECT_TRUE(driver_call(digiboard::identify).text.starts_with("DIGI"));
    EXPECT_NE(driver_call(fossil::initialise).ax(), fossil::signature);
}

TEST_F(PortDriver, AClosedFossilLeavesTheBytesOnTheHost) {
    test_port::open(Kind::fossil);
    driver_call(fossil::initialise + fossil::deinitialise_step);
    fake_host::caller_sends("abc");
    delay(1s);
    EXPECT_EQ(fake_host::bytes_waiting_on_host(), 3u);
    test_port::open(Kind::fossil);
    EXPECT_EQ(test_port::receive(), "abc");
}

TEST_F(PortDriver, FossilWatchesForCtrlKAndStopsItsTransmitter) {
    test_port::open(Kind::fossil);
    driver_call(fossil::ctrl_k_check, fossil::watch_ctrl_k);
    // \v is Ctrl-K and \3 is Ctrl-C. Both are withheld from the input, and the next check reports
    // with 1 that one was seen.
    fake_host::caller_sends("a\vb\3");
    EXPECT_EQ(test_port::receive(), "ab");
    EXPECT_EQ(driver_call(fossil::ctrl_k_check, fossil::stop_transmitter).ax(), 1);

    test_port::send("held");
    EXPECT_EQ(fake_host::caller_received(), "");
    // The call before has cleared the report, hence 0. Passing no flag also releases the
    // transmitter, which lets the held text out.
    EXPECT_EQ(driver_call(fossil::ctrl_k_check, 0).ax(), 0);
    EXPECT_EQ(fake_host::caller_received(), "held");
}

TEST_F(PortDriver, DigiBoardTimesOutWithinATickWhenFullAndPurges) {
    test_port::open(Kind::digiboard);
    const int room = driver_call(digiboard::output_room, 0).ax();
    fake_host::set_caller_reading(false);
    // Counts the bytes accepted before the first refusal. The clock shows one tick in total, so
    // the accepted bytes cost no waiting and the refused one gave up after a single tick.
    int taken = 0;
    while (!(driver_call(digiboard::send, 'x').ah & driver_timed_out)) ++taken;
    EXPECT_EQ(taken, room);
    EXPECT_EQ(fake_host::elapsed(), timer::tick_period);
    EXPECT_FALSE(driver_call(digiboard::status, 0).ah & driver_has_room);

    driver_call(digiboard::purge_output, 0);
    EXPECT_EQ(driver_call(digiboard::output_room, 0).ax(), room);
    driver_call(digiboard::lower_dtr, 0);
    EXPECT_FALSE(driver_call(digiboard::status, 0).al & digiboard::status_dtr);
    EXPECT_FALSE(fake_host::data_terminal_ready());
}

// A DigiBoard port is never closed, so only the loan keeps it from taking a transfer's bytes.
TEST_F(PortDriver, ALentLineIsDrainedFirstAndThenLeftAlone) {
    test_port::open(Kind::digiboard);
    test_port::receive();
    fake_host::set_caller_reading(false);
    test_port::send("start your download");
    // The caller stays deaf for a second, so the text is still pending when the loan begins.
    fake_host::after(1s, [] { fake_host::set_caller_reading(true); });
    {
        const LineLoan loan;
        fake_host::caller_sends("for the child");
        delay(1s);
        EXPECT_EQ(fake_host::caller_received(), "start your download");
        // The 13 bytes of "for the child" must stay on the host while the loan lasts, and reach
        // the driver once its scope ends.
        EXPECT_EQ(fake_host::bytes_waiting_on_host(), 13u);
    }
    EXPECT_EQ(test_port::receive(), "for the child");
}

TEST_F(PortDriver, DrainingGivesUpOnACallerWhoTakesNothing) {
    test_port::open(Kind::fossil);
    fake_host::set_caller_reading(false);
    test_port::send("x");
    driver_call(fossil::drain_output, 0);
    // A caller who never reads costs three seconds, not an endless wait.
    EXPECT_EQ(fake_host::elapsed(), 3s);
}

}  // namespace
