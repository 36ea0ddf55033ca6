/*
 * Drives the real program through its terminal and checks the files it leaves. type() hands over
 * keys and sees() is the step that waits; both return the same object, so a test reads as a
 * dialogue. ManagerTest keeps one running program, which the start and view methods replace.
 */
#include "tests/manager/driver/zornal.h"

#include <algorithm>
#include <array>

namespace test {

std::string times(int count, std::string_view text) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

Zornal::Zornal(const Scratch& directory, const std::vector<std::string>& command)
    : program_({.command = command, .directory = directory.path(), .console = Console::terminal}) {}

Zornal& Zornal::type(std::string_view keys) {
    program_.sysop().send(keys);
    return *this;
}

Zornal& Zornal::sees(std::string_view text) {
    program_.sysop().expect_on_screen(text);
    return *this;
}

std::string Zornal::colour_of(std::string_view text) {
    constexpr std::array names{"black",   "red",  "green", "yellow", "blue",
                               "magenta", "cyan", "white", "white"};
    // The search below has no bound of its own, so the text must be on the screen first, within
    // one row.
    sees(text);
    int row = 1;
    while (screen().row(row).find(text) == std::string::npos) ++row;

    const std::string before = screen().row(row).substr(0, screen().row(row).find(text));
    // Columns count characters, not bytes: UTF-8 continuation bytes are skipped, so a box line of
    // three bytes is one column.
    const auto starts_character = [](char byte) { return (byte & 0xC0) != 0x80; };
    const Look look =
        screen().look({row, 1 + int(std::ranges::count_if(before, starts_character))});
    return std::string(look.bright ? "bright " : "") + names.at(std::size_t(look.foreground));
}

void ManagerTest::given(const std::vector<Field>& fields, const Rows& rows,
                        const std::vector<int>& deleted) {
    write_table(directory.path("T.DBF"), fields, rows, deleted);
}

Rows ManagerTest::stored(Records which) const {
    return read_table(directory.path("T.DBF"), which);
}

std::string ManagerTest::files() const {
    return directory.read("T.DBF") + (directory.exists("T.DBT") ? directory.read("T.DBT") : "");
}

Zornal& ManagerTest::start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), zornal_program);
    // This ends the previous program, and references to it must not be used afterwards.
    return zornal_.emplace(directory, arguments);
}

Zornal& ManagerTest::browse() {
    return start().sees("PRESS ANY KEY").type(" ").sees("[Q]uit :");
}

Zornal& ManagerTest::view_record() {
    return browse().type("b").sees("RECORD VIEW");
}

Zornal& ManagerTest::view_record_on_full_disk() {
    // With the signal ignored, which exec preserves, a write past the limit fails with an error
    // instead of killing the program.
    const std::vector<std::string> command{"sh", "-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" t",
                                           zornal_program};
    return zornal_.emplace(directory, command).sees("PRESS ANY KEY").type(" b").sees("RECORD VIEW");
}

}  // namespace test
