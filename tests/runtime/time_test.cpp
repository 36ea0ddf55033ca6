/*
 * Checks how a call runs out of time, goes idle, loses its carrier and is closed. Two clocks are
 * driven separately: set_time moves the wall clock, from which minutes used and left are worked
 * out, and run_ticks moves the timer, on which the watch counts idle minutes, tests the carrier
 * and times the tone. Either way the end shows as exit_requested with a reason in door_state;
 * wait_key then returns key_exit_request, and door_close sends the text for that reason. Tests set
 * the clock before they open a call, because the open records the start time.
 */
#include "door/runtime/call_time.h"
#include "door/runtime/serial/serial.h"
#include "door/runtime/timer_watch.h"
#include "platform/pc/ports.h"
#include "platform/pc/uart.h"
#include "tests/runtime/call_fixture.h"

namespace {

using Time = CallTest;
using Watch = CallTest;

constexpr int ticks_per_minute = 19 * 59;
const std::string event_warning = "\r\nWarning, Time adjusted due to upcoming event!";

// The date stays the same, so a call that runs over midnight shows only as a time of day smaller
// than the one it started at.
void set_time(int hour, int minute, int second = 0) {
    set_wall_clock({2003, 2, 1, hour, minute, second});
}

// True while either bit is set, so a silent speaker has both clear.
bool tone_sounds() {
    return pc::port_in(pc::timer::speaker_port) & pc::timer::speaker_gate_and_data;
}

TEST_F(Time, RunsOverMidnightAndExpiresInTheMinuteAfterTheLast) {
    set_time(23, 58, 10);
    start_pcboard_call({{109, word(5)}});
    EXPECT_EQ(door_state.start_date_text + ' ' + door_state.start_time_text, "02/01/03 23:58:10");

    // Clock minutes are counted, not spans of 60 seconds: 23:58 to 00:03 is 5, all that was
    // allowed, and the call may finish that minute. One second later it is 00:04, the sixth, and
    // wait_key ends the call without waiting for the ten seconds past the minute at which it
    // began.
    set_time(0, 3, 59);
    EXPECT_EQ(std::pair(minutes_used(), minutes_left()), std::pair(5, 0));
    EXPECT_EQ(seconds_of_day(), 239);
    door_inkey();
    EXPECT_FALSE(door_state.exit_requested);

    EXPECT_EQ(wait_key(), key_exit_request);
    EXPECT_LT(elapsed(), 1100ms);
    door_close();
    EXPECT_EQ(caller_received(), "\r\n\r\n\a Returning to system, Time Expired!");
}

TEST_F(Time, EventCutsTheMinutesUnlessItSlidesOrIsFarOff) {
    struct Case {
        int hour, minute;
        std::string event;
        int minutes_left;
    };
    // After the time come two flags, active and sliding. An active event that does not slide cuts
    // the 30 minutes to the time left before it: 10 from 21:50 to 22:00, and 20 from 23:55 to
    // 00:15 over midnight. At 23:00 an event at 01:00 is 120 minutes off and cuts nothing.
    for (const Case& call : {Case{21, 50, "22:00-1 0", 10},
                             {21, 50, "22:00-1-1", 30},
                             {21, 50, "22:00 0 0", 30},
                             {23, 55, "00:15-1 0", 20},
                             {23, 0, "01:00-1 0", 30}}) {
        set_time(call.hour, call.minute);
        caller_received();
        ASSERT_EQ(open("PCBOARD.SYS", pcboard_sys({{112, call.event}})), door_ok);
        EXPECT_EQ(minutes_left(), call.minutes_left) << call.event;
        EXPECT_EQ(caller_received(), (call.minutes_left < 30 ? event_warning : "") + "\r\n");
        door_close();
    }
}

TEST_F(Time, CreditLengthensTheCallUpToTheEvent) {
    set_time(21, 20);
    start_pcboard_call({{117, "-1"}});
    adjust_time_allowed(25);
    // From 21:20 the call had 30 minutes, to 21:50. Of the 25 asked for only 10 fit before the
    // event at 22:00. The minute 22:00 itself may still be used.
    EXPECT_EQ(door_state.time_credit_minutes, 10);
    EXPECT_EQ(caller_received(), event_warning);

    set_time(22, 0);
    door_inkey();
    EXPECT_FALSE(door_state.exit_requested);
    set_time(22, 1);
    door_inkey();
    EXPECT_EQ(door_state.exit_reason, exit_time_expired);
}

TEST_F(Time, OnlyPcboardSysTakesCredits) {
    start_call();
    adjust_time_allowed(25);
    EXPECT_EQ(door_state.time_credit_minutes, 0);
    EXPECT_EQ(minutes_left(), 600);
}

TEST_F(Watch, WarnsEveryIdleMinuteFromTheSecondAndEndsAtTheFifth) {
    start_call();
    for (int minute = 1; minute <= 5; ++minute) {
        run_ticks(ticks_per_minute - 1);
        EXPECT_EQ(caller_received(), "");
        EXPECT_FALSE(tone_sounds() || door_state.exit_requested);
        run_ticks(1);
        EXPECT_EQ(caller_received(), minute >= 2 ? "\a" : "") << minute;
        EXPECT_EQ(tone_sounds(), minute >= 2);
    }
    EXPECT_EQ(door_state.exit_reason, exit_keyboard_idle);
    EXPECT_EQ(wait_key(), key_exit_request);

    // A caller who is only slow to read is still told why the call ends: the line stalls again
    // and again, but never for long.
    set_caller_reading(false);
    door_print("x");
    run_ticks(1);
    // Odd numbers stop the caller and even ones let it read, so number 50 leaves the line moving
    // after one second.
    for (int stall = 1; stall <= 50; ++stall) {
        after(stall * 20ms, [stall] { set_caller_reading(stall % 2 == 0); });
    }
    door_print(repeated("y", 100));
    door_close();
    set_caller_reading(true);
    EXPECT_EQ(caller_received(),
              "x" + repeated("y", 100) + "\r\n\r\n\aAutomatic disconnect, Keyboard Inactive!");
}

TEST_F(Watch, EitherSidesKeyRestartsTheCountAndALimitBelowTheWarningNeverEnds) {
    door_state.local_sound_off = true;
    start_call();
    // Warning and end both fall on the first idle minute, so one missed restart would end the
    // call. Three runs of 1071 ticks pass without that, since a key comes between them; Alt-H
    // counts although the door never gets it.
    set_inactivity_minutes(1, 1);
    run_ticks(ticks_per_minute - 50);
    caller_sends("a");
    run_ticks(ticks_per_minute - 50);
    sysop_presses(pc::key::alt_h);
    run_ticks(ticks_per_minute - 50);
    EXPECT_FALSE(door_state.exit_requested);

    set_inactivity_minutes(3, 2);
    while (caller_received().empty()) run_ticks(1);
    EXPECT_FALSE(tone_sounds() || door_state.exit_requested);
}

TEST_F(Watch, TenthFailedCarrierTestEndsTheCallHoweverFarApart) {
    start_call();
    set_carrier(false);
    // The tests fall nine ticks apart, the ninth of them on tick 82. The good ones in between do
    // not clear the count, so the next failure, nine ticks after the carrier goes again, is the
    // tenth.
    run_ticks(10 + 8 * 9);
    set_carrier(true);
    run_ticks(100 * 9);
    set_carrier(false);
    run_ticks(8);
    EXPECT_FALSE(door_state.exit_requested);
    run_ticks(1);
    EXPECT_TRUE(door_state.carrier_lost && door_state.exit_requested);
    EXPECT_EQ(door_state.exit_reason, exit_carrier_lost);
}

// A UART stands where the driver would look, without a carrier for the first seconds: a local call
// neither tests it nor rings it.
TEST_F(Watch, LocalCallHasNoCarrierToLoseAndGetsNoBell) {
    constexpr std::uint16_t com1_base = 0x3F8;
    serial_state.uart_base = com1_base;
    pc::uart::connect(com1_base, 4);
    set_carrier(false);
    after(10s, [] { set_carrier(true); });
    ASSERT_EQ(door_open(preset_door_block{'0', 60}, ""), door_ok);
    EXPECT_EQ(wait_key(), key_exit_request);
    EXPECT_EQ(door_state.exit_reason, exit_keyboard_idle);
    EXPECT_EQ(caller_received(), "");
}

// A line that has taken nothing for a while is not sent what waited for it, and after a hang-up it
// is not sent the modem's command either.
class CallEnd : public CallTest {
protected:
    // The wait has to give up with cts_low set while the text is still queued. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void start_stuck_call() {
        door_state.offhook_after_drop = true;
        start_call();
        set_clear_to_send(false);
        remote_print("never seen");
        wait_tx_drain();
        ASSERT_TRUE(serial_state.cts_low);
    }
};

TEST_F(CallEnd, StuckLineLosesWhatWaitedButGetsTheExitText) {
    start_stuck_call();
    door_state.exit_reason = exit_sysop_return;
    request_exit();
    after(300ms, [] { set_clear_to_send(true); });
    door_close();
    EXPECT_EQ(caller_received(), "\r\n\r\n\aSysop has requested your return to the system..");
}

TEST_F(CallEnd, StuckLineThatHangsUpIsNotTakenOffHook) {
    start_stuck_call();
    set_carrier(false);
    EXPECT_EQ(wait_key(), key_exit_request);
    ASSERT_TRUE(door_state.carrier_lost);

    door_state.exit_reason = exit_normal;
    door_state.screen_display = false;
    const auto before = elapsed();
    door_close();
    EXPECT_LT(elapsed() - before, 1s);
    EXPECT_EQ(std::pair(door_state.exit_reason, door_state.screen_display),
              std::pair(exit_normal, false));
    EXPECT_THAT(screen_text(), HasSubstr("Returning to system, Please wait..."));
    // Gives anything still queued the chance to go out; nothing may arrive.
    set_clear_to_send(true);
    run_ticks(2);
    EXPECT_EQ(caller_received(), "");
}

TEST_F(Watch, ToneLastsFourTicksForASysopWhoWatchesAndListensAndTheBellWaitsForNoOutput) {
    struct Warning {
        bool watches, listens, output_moving, tone, bell;
    };
    start_call();
    run_ticks(3);
    set_inactivity_minutes(1, 9);
    for (const Warning& warning : {Warning{true, true, false, true, true},
                                   {false, true, false, false, true},
                                   {true, false, false, false, true},
                                   {true, true, true, true, false}}) {
        door_state.screen_display = warning.watches;
        door_state.local_sound_off = !warning.listens;
        // With the 3 ticks already run this stops one short of the warning. The parts 1117 + 1 + 2
        // + 1 make a whole minute, so the next round starts at the same point. Output counts as
        // moving for the warning tick only; it holds back the bell but not the tone.
        run_ticks(ticks_per_minute - 4);
        EXPECT_FALSE(tone_sounds());
        serial_state.tx_active = warning.output_moving;
        run_ticks(1);
        serial_state.tx_active = false;
        EXPECT_EQ(caller_received(), warning.bell ? "\a" : "");
        EXPECT_EQ(tone_sounds(), warning.tone);
        run_ticks(2);
        EXPECT_EQ(tone_sounds(), warning.tone);
        run_ticks(1);
        EXPECT_FALSE(tone_sounds());
    }
    EXPECT_FALSE(door_state.exit_requested);
}

TEST_F(Watch, MinuteTickComesEvery1121TicksAndTheLongestLimitIsMinute255) {
    start_call();
    set_inactivity_minutes(255, 255);
    for (int minute = 1; minute <= 255; ++minute) {
        run_ticks(ticks_per_minute - 1);
        ASSERT_FALSE(door_state.minute_tick || door_state.exit_requested) << minute;
        run_ticks(1);
        ASSERT_TRUE(door_state.minute_tick) << minute;
        door_state.minute_tick = false;
        ASSERT_EQ(door_state.exit_requested, minute == 255) << minute;
    }
    EXPECT_EQ(caller_received(), "\a");
    EXPECT_EQ(door_state.exit_reason, exit_keyboard_idle);
}

}  // namespace
