// The caller's line as the UART and the port drivers see it: a buffer each way, so that no byte
// costs a system call, and the modem lines. Nothing outside this folder includes it.
#pragma once

#include <cstddef>
#include <string>

namespace pc::line {

// Output leaves when this much has gathered, or else at the next wait or tick.
inline constexpr std::size_t block_size = 4096;

// How many bytes may be taken off the host before they are read; 0, as at first, leaves all there.
// What has been taken is lost to a transfer program, so devices ask for little.
void set_read_ahead(std::size_t count);
bool wants_input();
void receive();

// The bytes that have arrived; a reader takes them from the front.
std::string& input();
char take_byte();  // 0 when there is none

void send(char byte);
std::size_t unsent();
void discard_output();
void hold_output(bool hold);

// Sends what the far end takes, and gives the number of bytes that it refused.
std::size_t flush();

// The far end has refused bytes, and we wait for room.
bool stalled();

void refresh_status();
bool carrier();
bool clear_to_send();
bool data_set_ready();

bool data_terminal_ready();
void set_controls(bool data_terminal_ready, bool request_to_send);

// While it is lent, the host's line is left alone.
void lend(bool lent);

}  // namespace pc::line
