// Chores on descriptors that the line and the terminal have in common.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace host {

// Opens the null device in place of a closed standard descriptor. A table would get that number
// otherwise, and with it our error messages.
void fill_standard_descriptors();

// Whether both lead to one socket, pipe, file or terminal.
bool same_channel(int first, int second);

// Neither waits. Both give the number of bytes moved, or nothing once the other end has gone.
std::optional<std::size_t> read_some(int descriptor, std::span<char> buffer);
std::optional<std::size_t> write_some(int descriptor, std::string_view bytes);

// The same in a single system call, for a socket.
std::optional<std::size_t> receive_some(int socket, std::span<char> buffer);
std::optional<std::size_t> send_some(int socket, std::string_view bytes);

}  // namespace host
