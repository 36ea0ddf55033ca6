// A call that goes straight to the record browser.
#pragma once

#include <string>
#include <string_view>

#include "tests/door/board.h"

namespace test {

namespace key {
inline const std::string up = doorway_key(0x48);
inline const std::string down = doorway_key(0x50);
inline const std::string left = doorway_key(0x4B);
inline const std::string right = doorway_key(0x4D);
inline const std::string home = doorway_key(0x47);
inline const std::string end = doorway_key(0x4F);
inline const std::string page_up = doorway_key(0x49);
inline const std::string page_down = doorway_key(0x51);
inline const std::string insert = doorway_key(0x52);
inline const std::string del = doorway_key(0x53);
inline const std::string ctrl_left = doorway_key(0x73);
inline const std::string ctrl_right = doorway_key(0x74);
inline const std::string ctrl_home = doorway_key(0x77);
inline const std::string ctrl_end = doorway_key(0x75);
inline const std::string ctrl_page_up = doorway_key(0x84);
inline const std::string ctrl_page_down = doorway_key(0x76);
inline const std::string escape = "\x1B";
inline const std::string clear_line = "\x19";
}  // namespace key

class Browse : public Call {
public:
    explicit Browse(const Board& board, int node = 1)
        : Call(board.door(Line::socket, Console::none, node)) {
        command("B");
        next_screen();
    }

    // Waits for the browser's next command prompt.
    Browse& next_screen() {
        caller().expect("[B]rowse, [Q]uit").expect(" : ");
        return *this;
    }

    // Sends the keys of one whole command.
    Browse& press(std::string_view keys) {
        caller().send(keys);
        return next_screen();
    }

    std::string row(int number) { return caller().screen().row(number); }
    std::string screen() { return caller().screen().text(); }
    std::string header() { return row(2); }

    // Leaves the browser and then the door, and gives the exit code.
    int leave() {
        caller().send("Q").answer(any_key, " ");
        return quit();
    }
};

}  // namespace test
