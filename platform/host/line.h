// The caller's line, named by KIVVEX_LINE: `stdio`, `fd:N`, `fd:IN,OUT` or a serial device.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace host {

inline constexpr char line_variable[] = "KIVVEX_LINE";

// They differ when the line is two pipes.
struct LineDescriptors {
    int input = -1;
    int output = -1;
};

// Finds or opens what the setting names, and changes none of its modes; nothing when it is unset.
// A setting that cannot be used ends the program with a line on standard error and exit code 1.
std::optional<LineDescriptors> open_line_setting();

// Opens the line for the door and makes it raw, and puts its modes back.
void take_line();
void give_back_line();

// The line that was taken, for handing to a child while a `pc::LineLoan` lives. The descriptors
// block, and those above 2 close on exec.
std::optional<LineDescriptors> line_descriptors();

struct LineStatus {
    bool carrier = false;
    bool clear_to_send = true;
    bool data_set_ready = true;
    bool exhausted = true;  // the far end will send no more, and its last byte has been read
};

LineStatus line_status();
void set_modem_controls(bool data_terminal_ready, bool request_to_send);

// Neither waits; both give the number of bytes moved. A dead line takes everything.
std::size_t read_line(std::span<char> buffer);
std::size_t write_line(std::string_view bytes);

}  // namespace host
