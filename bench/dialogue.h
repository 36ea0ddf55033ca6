// What the jobs say to the two programs, and wait to hear from them.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/board.h"

namespace bench {

namespace door {
inline constexpr std::string_view main_prompt = "Your command?";
inline constexpr std::string_view browser_prompt = "[B]rowse, [Q]uit : ";
inline constexpr std::string_view memo_prompt = "or press Esc.\r\n";
inline constexpr std::string_view any_key = "] to continue";
inline constexpr std::string_view search_is_over = "reached the end of the table";

// A search of all fields, in go mode.
inline std::string search_keys(const std::string& word) {
    return 'S' + word + "\r\rG";
}
}  // namespace door

namespace manager {
inline constexpr std::string_view prompt = "[Q]uit :";
inline constexpr std::string_view records_packed = "Database pack is successful.";
inline constexpr std::string_view memos_packed = "packed successfully.";

// The blank passes the header report.
inline constexpr std::string_view pack_keys = " CY";

// ZORNAL on the board's table, with redirected input and output.
inline test::Launch launch(const test::Board& board) {
    return {.command = {BUILD_DIR "/bin/ZORNAL", "ORDERS"},
            .directory = board.path(),
            .console = test::Console::pipes};
}
}  // namespace manager

}  // namespace bench
