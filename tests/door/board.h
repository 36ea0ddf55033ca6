// What the tests of whole calls share.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/board.h"

namespace test {

// A call to the real door.
class Call : public Program {
public:
    explicit Call(const Board& board) : Program(board.door()) {}
    explicit Call(const Launch& launch) : Program(launch) {}

    // Types a line at the main menu's next prompt.
    Peer& command(const std::string& line) { return caller().answer("Your command?", line + "\r"); }

    // Leaves from there, and gives the exit code.
    int quit() {
        command("Q");
        return finish();
    }
};

// The end of the prompt that waits for any key.
inline constexpr std::string_view any_key = "] to continue";

}  // namespace test
