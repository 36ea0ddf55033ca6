// The real ZORNAL on a pseudo-terminal, with a directory to work in.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/program.h"
#include "tests/support/scratch.h"
#include "tests/support/tables.h"

namespace test {

inline const std::string zornal_program = BUILD_DIR "/bin/ZORNAL";

// As an xterm sends them. Escape must be the last key of what is typed: more would make it another.
namespace key {
inline const std::string escape = "\033", backspace = "\177";
inline const std::string up = "\033[A", down = "\033[B", right = "\033[C", left = "\033[D";
inline const std::string home = "\033[H", end = "\033[F";
inline const std::string page_up = "\033[5~", page_down = "\033[6~";
inline const std::string insert = "\033[2~", del = "\033[3~", alt_del = "\033[3;3~";
inline const std::string ctrl_right = "\033[1;5C", ctrl_left = "\033[1;5D";
}  // namespace key

std::string times(int count, std::string_view text);

class Zornal {
public:
    Zornal(const Scratch& directory, const std::vector<std::string>& command);

    Zornal& type(std::string_view keys);

    // Waits until the screen shows the text, which may span lines. It should be one that the screen
    // did not show before the last keys.
    Zornal& sees(std::string_view text);

    // The colour in which the screen shows a text of one line, such as "bright red".
    std::string colour_of(std::string_view text);

    int finish() { return program_.finish(); }
    int quit() { return type("q").finish(); }

    const Screen& screen() { return program_.sysop().screen(); }
    Program& program() { return program_; }

private:
    Program program_;
};

class ManagerTest : public testing::Test {
protected:
    // The table that most tests work on is T.DBF.
    void given(const std::vector<Field>& fields, const Rows& rows,
               const std::vector<int>& deleted = {});
    Rows stored(Records which = Records::active) const;
    std::string files() const;  // the bytes of the table and its memo file

    Zornal& start(std::vector<std::string> arguments = {"t"});

    // Past the header report, to the first page of one of the views.
    Zornal& browse();
    Zornal& view_record();

    // The record view, with a disk that takes no byte beyond the first 512 of any file.
    Zornal& view_record_on_full_disk();

    Scratch directory;

private:
    std::optional<Zornal> zornal_;
};

}  // namespace test
