// A booted PC with a scripted caller, and the ways to start a call on it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "door/runtime/call.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/system.h"
#include "platform/pc/interrupts.h"
#include "platform/pc/timer.h"
#include "platform/pc/video.h"
#include "tests/fake_host/fake_host.h"
#include "tests/support/door_files.h"
#include "tests/support/scratch.h"

using namespace door;
using namespace fake_host;
using namespace std::chrono_literals;
using namespace std::string_literals;
using test::Fields;
using test::patched;
using test::pcboard_sys;
using test::text_file;
using test::word;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

inline std::string repeated(std::string_view text, int count) {
    std::string all;
    for (int done = 0; done < count; ++done) all += text;
    return all;
}

// The local screen, from 1.
inline pc::video::Cell cell(int row, int column) {
    return pc::video::cell_at({row - 1, column - 1});
}

inline std::string screen_row(int row) {
    std::string text;
    for (int column = 1; column <= pc::video::columns; ++column)
        text += cell(row, column).character;
    // Cuts the trailing blanks. On a blank row the search gives npos, and adding 1 wraps it to 0,
    // which yields an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

inline std::string screen_text() {
    std::string text;
    // Blank rows add their line feed too, so row positions in the text stay true.
    for (int row = 1; row <= pc::video::rows; ++row) text += screen_row(row) + '\n';
    return text;
}

// To just after that many more ticks of the timer.
inline void run_ticks(int count) {
    // The division drops the part of the current tick already gone. Half a period after tick 3, a
    // count of 1 aims at tick 4, half a period ahead. Rounding up to whole milliseconds makes sure
    // that the tick has passed.
    const auto target = (elapsed() / pc::timer::tick_period + count) * pc::timer::tick_period;
    pc::delay(std::chrono::ceil<std::chrono::milliseconds>(target - elapsed()));
}

class CallTest : public testing::Test {
protected:
    // Booting in the constructor lets the constructor of a derived fixture use the console
    // already. The test framework builds a new fixture for each test.
    CallTest() { dos::boot(pc::Role::door); }

    door_open_result open(std::string_view name, std::string_view bytes,
                          std::string_view users_path = "", std::string_view port_option = "") {
        // The file has to exist in the scratch directory before door_open is given its path.
        scratch.write(name, bytes);
        std::string path = scratch.path(name);
        return door_open(path, users_path, port_option);
    }

    // These leave nothing for `caller_received`.
    void start_call(std::string_view port_option = "") {
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_EQ(door_open(preset_door_block{'1', 600}, port_option), door_ok);
        caller_received();
    }
    void start_pcboard_call(const Fields& changes = {}) {
        ASSERT_EQ(open("PCBOARD.SYS", pcboard_sys(changes)), door_ok);
        caller_received();
    }

    // Gives what the application sees of it.
    pc::KeyCode sysop_presses(pc::KeyCode key) {
        // The key is queued first, so a single poll can find it without waiting.
        press(key);
        return door_inkey();
    }

    test::Scratch scratch;
};
