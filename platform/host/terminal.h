// The standard descriptors: the sysop's terminal, or what stands in its place. One that leads to
// the caller's line is no terminal, and is never written to from here.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace host {

bool input_is_terminal();
bool output_is_terminal();

// A job that the shell runs in the background would be stopped for touching the terminal.
bool in_background();

// Keys come one by one and without echo; of the terminal's own keys only Ctrl-C keeps its meaning.
void take_terminal();
void give_back_terminal();

struct TerminalSize {
    int rows = 0;
    int columns = 0;
};

// Nothing when the terminal does not know.
std::optional<TerminalSize> terminal_size();

// Neither waits. Both give the number of bytes moved, or nothing once the other end has gone.
std::optional<std::size_t> read_keys(std::span<char> buffer);
std::optional<std::size_t> write_terminal(std::string_view bytes);

// These wait until all is written.
void write_standard_output(std::string_view bytes);
void write_standard_error(std::string_view bytes);

}  // namespace host
