#include "door/app/startup/chain_txt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "door/app/screen/prompts.h"
#include "door/app/startup/call_setup.h"
#include "door/app/startup/config.h"
#include "door/runtime/door_files/text_door_file.h"
#include "door/runtime/door_state.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::size_t max_chain_bytes = 2048;
constexpr std::size_t max_chain_lines = 30;
constexpr std::size_t security_width = 4;
constexpr std::size_t board_name_width = 62;
constexpr double seconds_per_minute = 60.0;

// Counted from 1.
enum ChainLine : std::size_t {
    user_number_line = 1,
    name_line = 3,
    screen_length_line = 10,
    security_line = 11,
    ansi_line = 14,
    remote_line = 15,
    seconds_left_line = 16,
    speed_line = 20,
    port_line = 21,
    board_name_line = 22,
};

struct ChainFile {
    std::vector<std::string_view> lines;

    std::string text(ChainLine line) const {
        return std::string(line <= lines.size() ? lines[line - 1] : "");
    }
    std::int32_t number(ChainLine line) const { return dos::text_to_long(text(line)); }
};

void take_caller(const ChainFile& chain) {
    door_state.user_record_no = static_cast<std::uint16_t>(chain.number(user_number_line));
    set_caller_name(chain.text(name_line));
    door_state.page_length = static_cast<std::uint8_t>(chain.number(screen_length_line));
    door_state.security_text = chain.text(security_line).substr(0, security_width);
    door_state.user_record.security = static_cast<std::uint8_t>(chain.number(security_line));
    door_state.caller_ansi = chain.number(ansi_line) != 0;
    if (door_state.caller_ansi) set_ansi_mode(true);

    door_state.baud_text = chain.text(speed_line).substr(0, speed_width);
    door_state.dte_rate_text = door_state.baud_text;
    door_state.bbs_name = chain.text(board_name_line).substr(0, board_name_width);
    door_state.node_text = "0";
}

// The board writes the seconds as a floating-point number, and a part minute does not count.
int minutes_left(const ChainFile& chain) {
    const double seconds = std::strtod(chain.text(seconds_left_line).c_str(), nullptr);
    if (!std::isfinite(seconds)) return 0;
    constexpr double fewest = std::numeric_limits<std::int16_t>::min();
    constexpr double most = std::numeric_limits<std::int16_t>::max();
    return static_cast<int>(std::clamp(seconds / seconds_per_minute, fewest, most));
}

preset_door_block port_and_time(const ChainFile& chain) {
    preset_door_block block;
    const std::string port = chain.text(port_line);
    if (chain.number(remote_line) != 0 && !port.empty()) block.port_digit = port.front();
    block.minutes_left = minutes_left(chain);
    return block;
}

}  // namespace

bool door_file_is_chain_txt() {
    return dos::contains(config_record.DOORSYSPATH, "CHAIN");
}

door_open_result read_chain_txt(preset_door_block& chain_door_block) {
    dos::File file = open_shared_read(chain_txt_name);
    const std::string text = file ? read_or_zero(file, max_chain_bytes) : "";
    if (text.empty()) return door_file_missing;

    const ChainFile chain{split_door_file(text, max_chain_lines)};
    take_caller(chain);
    chain_door_block = port_and_time(chain);
    return door_ok;
}

}  // namespace door
