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

// What python3-dbfread makes of a table's values: a line per record, with "|" between the values
// (None for a blank number, logical or date). It throws, as dbfread does, at a value that is not
// of its field's type.
inline std::string as_read_elsewhere(const std::filesystem::path& table) {
    return output_of({"/usr/bin/python3", "-c",
                      "import sys, dbfread\n"
                      "for record in dbfread.DBF(sys.argv[1], recfactory=None):\n"
                      "    print('|'.join(str(value) for _, value in record))",
                      table});
}

// The end of the prompt that waits for any key.
inline constexpr std::string_view any_key = "] to continue";

}  // namespace test
