/*
 * Runs the door over simulated serial ports: UARTs with and without a FIFO, FOSSIL drivers and a
 * DigiBoard. The AnyPort tests hold every kind to the same behaviour, from opening through flow
 * control and hang-up to closing; the later groups cover the port options and the UART's own rules
 * for interrupts, Xoff, RTS and its two rings. Time is simulated: after() schedules what the
 * caller or the line does while a door call is waiting, and elapsed() shows how long that call
 * took. The external program calls come in pairs, before_external giving the port up and
 * after_external taking it again.
 */
#include "door/runtime/serial/serial.h"

#include "door/runtime/external.h"
#include "door/runtime/serial/port_options.h"
#include "platform/pc/pic.h"
#include "platform/pc/port_drivers.h"
#include "platform/pc/ports.h"
#include "platform/pc/uart.h"
#include "tests/runtime/call_fixture.h"

namespace {

// No byte of it is a control character, and a lost or repeated stretch shows.
std::string long_text(std::size_t length) {
    std::string text;
    for (int number = 0; text.size() < length; ++number) text += std::to_string(number) + '\xF9';
    return text.substr(0, length);
}

// Every kind of port

struct Port {
    std::string name;
    std::string option;
    pc::uart::Chip chip = pc::uart::Chip::with_fifo;
    pc::PortDrivers drivers = {};
};

// The chip and the drivers are fitted in the constructor, so they are in place before start()
// opens the port.
class AnyPort : public CallTest, public testing::WithParamInterface<Port> {
protected:
    AnyPort() {
        pc::uart::fit(GetParam().chip);
        pc::load_port_drivers(GetParam().drivers);
    }

    void start() { start_call(GetParam().option); }
};

INSTANTIATE_TEST_SUITE_P(Serial, AnyPort,
                         testing::Values(Port{"Uart16550", ""},
                                         Port{"Uart8250", "", pc::uart::Chip::without_fifo},
                                         Port{"SlaveIrq", "port:2e0:10"},
                                         Port{"Fossil", "PORT:F:1"},
                                         Port{.name = "OldFossil",
                                              .option = "PORT:F:1",
                                              .drivers = {.fossil_is_old = true}},
                                         Port{"DigiBoard", "PORT:D:1"}),
                         [](const auto& port) { return port.param.name; });

// Takes all 256 interrupt vectors and the masks of both interrupt controllers, so comparing two
// snapshots shows a handler left installed or an interrupt line left open.
auto vectors_and_masks() {
    std::vector<pc::InterruptHandler> vectors;
    for (int vector = 0; vector < 256; ++vector) vectors.push_back(pc::get_int_vector(vector));
    return std::tuple(vectors, pc::port_in(pc::pic::master_mask_port),
                      pc::port_in(pc::pic::slave_mask_port));
}

TEST_P(AnyPort, CarriesTheSameCallAndLeavesTheMachineAsFound) {
    const auto as_found = vectors_and_masks();
    // These bytes arrive before the door has the port, and opening it must not lose them.
    caller_sends("typed ahead\r");
    start();
    door_print("Name? ");
    EXPECT_EQ(read_line(20), "typed ahead");
    door_putc('!');

    before_external();
    EXPECT_EQ(vectors_and_masks(), as_found);
    // Ten minutes are more than the inactivity limit, which ends a stalled call within six. The
    // time belongs to the external program and must not end this call.
    advance(10min);
    after_external();
    caller_sends("again\r");
    EXPECT_EQ(read_line(20), "again");

    door_close();
    EXPECT_EQ(caller_received(),
              "Name? typed ahead!\r\n\r\nagain\r\nReturning to system, Please wait...      \r\n");
    EXPECT_EQ(vectors_and_masks(), as_found);
    // Both lines stay up, so the caller is still connected when the door has gone.
    EXPECT_TRUE(data_terminal_ready() && request_to_send());
    EXPECT_FALSE(door_state.exit_requested);
}

TEST_P(AnyPort, EchoesAFloodWholeAndInOrderThroughAStall) {
    const std::string flood = long_text(60'000);
    start();
    caller_sends(flood);
    // While the caller does not read, the echo backs up and the flood keeps coming, so both
    // directions have to be held without losing a byte.
    set_caller_reading(false);
    after(2s, [] { set_caller_reading(true); });

    for (std::size_t count = 0; count < flood.size(); ++count) {
        remote_print(std::string(1, static_cast<char>(wait_key())));
    }
    run_ticks(1);
    EXPECT_TRUE(caller_received() == flood);
    EXPECT_GE(elapsed(), 2s);
}

TEST_P(AnyPort, HangUpEndsAStalledOutput) {
    start();
    set_caller_reading(false);
    // The carrier drops at one second, so the blocked output has less than 200 ms to notice and
    // return.
    after(1s, [] { set_carrier(false); });
    remote_print(long_text(100'000));
    EXPECT_TRUE(door_state.carrier_lost);
    EXPECT_EQ(wait_key(), key_exit_request);
    EXPECT_LT(elapsed(), 1200ms);
}

TEST_P(AnyPort, CallerWhoStopsReadingMeetsTheInactivityLimit) {
    start();
    set_caller_reading(false);
    remote_print(long_text(100'000));
    // The limit has already ended the call inside remote_print. Neither this step nor the close
    // may wait for the stalled line that long again, or the total would pass six minutes.
    before_external();
    door_close();
    EXPECT_EQ(door_state.exit_reason, exit_keyboard_idle);
    EXPECT_LT(elapsed(), 6min);
}

TEST_P(AnyPort, OutputWaitObeysF8AndKeepsItPending) {
    start();
    set_caller_reading(false);
    // F8 has to be seen while output is waiting. The request must then outlast a second print, so
    // that the next wait_key reports it.
    after(1s, [] { press(pc::key::function(8)); });
    remote_print(long_text(100'000));
    set_caller_reading(true);
    remote_print(long_text(100'000));
    EXPECT_EQ(wait_key(), key_exit_request);
    EXPECT_EQ(door_state.exit_reason, exit_sysop_return);
}

TEST_P(AnyPort, PurgeDropsWhatWasTypedAhead) {
    start();
    caller_sends("abc");
    EXPECT_EQ(wait_key(), 'a');
    rx_purge();
    caller_sends("z");
    EXPECT_EQ(wait_key(), 'z');
}

TEST_P(AnyPort, LostCarrierTakesTheModemOffHookAndTellsOnlyTheSysop) {
    door_state.offhook_after_drop = true;
    start();
    hang_up();
    EXPECT_EQ(wait_key(), key_exit_request);

    std::vector<bool> dtr;
    // The samples fall on either side of two seconds after the close begins: DTR is down for about
    // that long to drop the line and is raised again for the off-hook command.
    for (const auto time : {1900ms, 2100ms})
        after(time, [&] { dtr.push_back(data_terminal_ready()); });
    const auto before = elapsed();
    door_close();
    EXPECT_EQ(dtr, std::vector({false, true}));
    EXPECT_EQ(elapsed() - before, 4s);
    // The command for the modem is all that is sent; the message about the lost carrier stays on
    // the sysop's screen.
    EXPECT_EQ(caller_received(), "ATH1\r");
    EXPECT_THAT(screen_text(), HasSubstr("CARRIER LOST!!"));
}

using Fossil = CallTest;

TEST_F(Fossil, ClosedPortLeavesTheCallersBytesForTheOtherProgram) {
    for (const bool old_driver : {false, true}) {
        pc::load_port_drivers({.fossil_is_old = old_driver});
        start_call("PORT:F:1");
        before_external();
        caller_sends("x");
        run_ticks(2);
        // A byte that comes while the port is given up must stay on the host, where the other
        // program can read it, and not be taken by the driver.
        EXPECT_EQ(bytes_waiting_on_host(), 1) << old_driver;
        after_external();
        EXPECT_EQ(wait_key(), 'x');
        door_close();
    }
}

// The options

using PortOption = CallTest;

TEST_F(PortOption, NamesBaseAndIrqOrADriversPort) {
    // The first argument wins when both name a port. The base is read as hexadecimal and the IRQ
    // as decimal, so "15" is 15 and not 21.
    EXPECT_EQ(parse_port_options("port:2f8:15", "PORT:3F8:4"), door_ok);
    EXPECT_EQ(std::tie(serial_state.uart_base, serial_state.irq), std::tuple(0x2F8, 15));
    EXPECT_EQ(parse_port_options("USERS", "PORT:3E8:5"), door_ok);
    EXPECT_EQ(std::tie(serial_state.uart_base, serial_state.irq), std::tuple(0x3E8, 5));

    // Ports of a FOSSIL driver count from 0, so 3 becomes 2, while the DigiBoard's number is used
    // as given.
    EXPECT_EQ(parse_port_options("PORT:F:3", ""), door_ok);
    EXPECT_EQ(door_state.com_port, 2);
    pc::load_port_drivers({});
    EXPECT_EQ(parse_port_options("PORT:D:3", ""), door_ok);
    EXPECT_EQ(door_state.com_port, 3);
}

TEST_F(PortOption, FailureMakesTheCallLocal) {
    pc::load_port_drivers({.fossil = false, .digiboard = false});
    // IRQs run from 0 to 15, and both the base and the IRQ are required with nothing after them. A
    // missing driver is reported even where the port number is left out, as in "PORT:D:".
    const std::map<std::string, door_open_result> cases = {
        {"PORT:3F8:16", port_syntax_error},  {"PORT:3F8", port_syntax_error},
        {"PORT:3F8:4:1", port_syntax_error}, {"PORT:3F8:-1", port_syntax_error},
        {"PORT", port_syntax_error},         {"PORT:F:1", port_driver_missing},
        {"PORT:D:", port_driver_missing}};
    for (const auto& [option, result] : cases) {
        EXPECT_EQ(door_open(preset_door_block{'1', 10}, option), result) << option;
        EXPECT_TRUE(door_state.local_mode) << option;
    }
}

// The UART

using Uart = CallTest;

const std::string xoff = "\x13";
const std::string xon = "\x11";

TEST_F(Uart, Com3IsLeftQuietWithItsLineFormat) {
    constexpr int base = 0x3E8;
    constexpr int seven_bits_even = 0x1A;
    pc::uart::connect(base, 4);
    pc::port_out(base + pc::uart::lcr, seven_bits_even);
    ASSERT_EQ(door_open(preset_door_block{'3', 10}, ""), door_ok);
    // Bit 4 of the master mask stands for IRQ 4, and a zero there lets the interrupt through.
    EXPECT_EQ(pc::port_in(pc::pic::master_mask_port) & 0x10, 0);

    // Spoils the line format during the call, so the check after the close passes only if the door
    // puts the saved one back.
    pc::port_out(base + pc::uart::lcr, 0);
    door_close();
    EXPECT_EQ(pc::port_in(base + pc::uart::lcr), seven_bits_even);
    EXPECT_EQ(pc::port_in(base + pc::uart::ier), 0);
    EXPECT_EQ(pc::port_in(base + pc::uart::iir), pc::uart::iir_nothing_pending);
    // 0Bh is DTR, RTS and OUT2: 1 + 2 + 8.
    EXPECT_EQ(pc::port_in(base + pc::uart::mcr), 0x0B);
}

TEST_F(Uart, ComPortBeyondTheFourIsNoPortAtAll) {
    const auto as_found = vectors_and_masks();
    // The open succeeds and the call is not local, but nothing is sent, received or hooked.
    ASSERT_EQ(door_open(preset_door_block{'5', 10}, ""), door_ok);
    EXPECT_FALSE(door_state.local_mode);
    caller_sends("k");
    door_print("unseen");
    run_ticks(100);
    EXPECT_EQ(door_inkey(), no_key);
    EXPECT_FALSE(door_state.exit_requested);
    door_close();
    EXPECT_EQ(caller_received(), "");
    EXPECT_EQ(vectors_and_masks(), as_found);
}

// The port was never taken, so the modem is not the door's to take off-hook either.
TEST_F(Uart, NoCarrierAtTheStartEndsTheCallAtOnce) {
    door_state.offhook_after_drop = true;
    set_carrier(false);
    ASSERT_EQ(door_open(preset_door_block{'1', 10}, ""), door_ok);
    EXPECT_FALSE(data_terminal_ready());
    EXPECT_EQ(wait_key(), key_exit_request);
    door_close();
    EXPECT_EQ(door_state.exit_reason, exit_carrier_lost);
    // Taking the modem off-hook would need about four seconds, so a close this quick shows that it
    // was left alone.
    EXPECT_LT(elapsed(), 1s);
    EXPECT_FALSE(data_terminal_ready());
    EXPECT_EQ(caller_received(), "");
}

TEST_F(Uart, HangUpBeforeAnExternalProgramIsNotWaitedOut) {
    start_call();
    hang_up();
    run_ticks(1);
    remote_print(long_text(1000));
    before_external();
    // With the carrier gone, DTR is up and RTS down while the external program runs; taking the
    // port again lowers DTR.
    EXPECT_TRUE(data_terminal_ready());
    EXPECT_FALSE(request_to_send());
    after_external();
    EXPECT_FALSE(data_terminal_ready());
    EXPECT_EQ(wait_key(), key_exit_request);
    EXPECT_LT(elapsed(), 200ms);
}

TEST_F(Uart, FifoIsUsedOnlyWhereThereIsOne) {
    constexpr int iir = 0x3F8 + pc::uart::iir;
    for (const auto chip : {pc::uart::Chip::with_fifo, pc::uart::Chip::without_fifo}) {
        const bool fifo = chip == pc::uart::Chip::with_fifo;
        pc::uart::fit(chip);
        start_call();
        // The top two bits of this register are set while the FIFO is on. With one, up to 15 bytes
        // are loaded at a time, without one a single byte.
        EXPECT_EQ(pc::port_in(iir) & 0xC0, fifo ? 0xC0 : 0);
        EXPECT_EQ(serial_state.tx_burst, fifo ? 15 : 1);
        door_close();
        // The whole register is compared, so the FIFO bits must be clear too.
        EXPECT_EQ(pc::port_in(iir), pc::uart::iir_nothing_pending);
    }
}

TEST_F(Uart, XoffHoldsOutputUntilAnyByteWhichIsSwallowed) {
    start_call();
    for (const std::string& release : {xon, "A"s}) {
        caller_sends(xoff);
        // The Xoff has to arrive before the output starts, or some of it would already be gone.
        run_ticks(1);
        remote_print("held");
        run_ticks(1);
        EXPECT_EQ(caller_received(), "");

        caller_sends(release + "k");
        EXPECT_EQ(wait_key(), 'k');
        EXPECT_EQ(caller_received(), "held");
    }
}

TEST_F(Uart, RisingCtsAlsoReleasesAnXoff) {
    start_call();
    caller_sends(xoff);
    run_ticks(1);
    remote_print("held");
    set_clear_to_send(false);
    run_ticks(1);
    set_clear_to_send(true);
    run_ticks(1);
    EXPECT_EQ(caller_received(), "held");
    // The rise of CTS has ended the hold, so this byte is an ordinary key and is not swallowed as
    // a release.
    caller_sends("k");
    EXPECT_EQ(wait_key(), 'k');
}

TEST_F(Uart, HangUpWhileTheCallerHoldsOutputEndsTheWait) {
    start_call();
    caller_sends(xoff);
    after(1s, [] { set_carrier(false); });
    remote_print(long_text(5000));
    EXPECT_TRUE(door_state.carrier_lost && door_state.exit_requested);
    EXPECT_LT(elapsed(), 1200ms);
}

TEST_F(Uart, XoffBehindAFullRingIsStillReleasedAndNoKeyIsLost) {
    const std::string typed = long_text(770);
    start_call();
    // The 770 bytes take the receive ring past its high mark of 768, so the Xoff and later the Xon
    // arrive when there is little room. Both must still be acted on, and the typed bytes must all
    // be there afterwards.
    caller_sends(typed + xoff);
    run_ticks(1);
    after(1s, [] { caller_sends(xon); });
    remote_print(long_text(5000));
    EXPECT_EQ(caller_received(), long_text(5000));
    EXPECT_GE(elapsed(), 1s);

    std::string read;
    while (const pc::KeyCode key = door_inkey()) read += static_cast<char>(key);
    EXPECT_EQ(read, typed);
}

TEST_F(Uart, RtsStaysDownFromTheHighMarkToTheLowOne) {
    start_call();
    caller_sends(long_text(2000));
    run_ticks(1);
    const std::size_t on_host = bytes_waiting_on_host();
    // RTS goes down at 768 waiting bytes, and up to 16 more may already be on their way.
    EXPECT_THAT(rx_count(), testing::AllOf(testing::Ge(768), testing::Le(768 + 16)));

    // The loop stops at 513, one above the low mark. Sending output and reading the modem status
    // must not raise RTS on the way down; the next byte taken leaves 512, and the host sends
    // again.
    while (rx_count() > 513) {
        rx_dequeue();
        remote_print("output");
        modem_status();
        ASSERT_FALSE(request_to_send());
    }
    EXPECT_EQ(bytes_waiting_on_host(), on_host);
    rx_dequeue();
    EXPECT_LT(bytes_waiting_on_host(), on_host);
}

TEST_F(Uart, CtrlKIsNeverAKeyAndDropsOutputOnlyWhenAskedTo) {
    start_call();
    for (const bool abort : {false, true}) {
        // The plain round has to come first, because the abort stays on once it is set.
        if (abort) ctrl_k_abort_on();
        set_clear_to_send(false);
        after(1s, [] { caller_sends("\v"); });
        after(2s, [] { set_clear_to_send(true); });
        // 5,000 bytes do not fit the transmit ring, so this call is still waiting when Ctrl-K
        // arrives. With the abort on, the part not yet queued is dropped as well.
        remote_print(long_text(5000));
        pc::delay(2s);
        EXPECT_EQ(caller_received(), abort ? "" : long_text(5000));
        EXPECT_EQ(door_inkey(), no_key);
    }
}

TEST_F(Uart, SingleBytesAreDroppedWhileTheRingRefusesThem) {
    start_call();
    set_clear_to_send(false);
    // Unlike remote_print, serial_putc does not wait for room, so 955 of the 3,000 bytes are lost.
    for (int count = 0; count < 3000; ++count) serial_putc('x');
    set_clear_to_send(true);
    run_ticks(1);
    remote_print("y");
    EXPECT_EQ(caller_received(), std::string(2045, 'x') + "y");  // the opening CR LF took two slots
}

TEST_F(Uart, DrainWaitsForASlowLineKeepsTypedKeysAndGivesUpOnAStuckOne) {
    start_call();
    set_clear_to_send(false);
    caller_sends("Y");
    remote_print("last words");
    after(1s, [] { set_clear_to_send(true); });
    before_external();
    EXPECT_EQ(caller_received(), "last words\r\n");
    EXPECT_LT(elapsed(), 1100ms) << "the wait ends with the last byte";
    // The wait must also have noticed that CTS came back, or the port would still count as
    // blocked.
    EXPECT_FALSE(serial_state.cts_low);
    after_external();
    EXPECT_EQ(door_inkey(), 'Y');

    set_clear_to_send(false);
    const auto before = elapsed();
    before_external();
    EXPECT_TRUE(serial_state.cts_low);
    // The queue holds just the CR LF that before_external adds, so the wait is 5 * 2 * 55 ms = 550
    // ms.
    EXPECT_EQ(elapsed() - before, 5 * 2 * 55ms);  // five passes, a tick for each queued byte
}

}  // namespace
