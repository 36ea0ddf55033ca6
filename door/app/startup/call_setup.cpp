#include "door/app/startup/call_setup.h"

#include <array>
#include <cstdlib>
#include <span>
#include <utility>

#include "door/app/entry/add_command.h"
#include "door/app/screen/output.h"
#include "door/app/startup/chain_txt.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/local_window.h"
#include "door/app/startup/startup_list.h"
#include "door/runtime/call.h"
#include "door/runtime/call_time.h"
#include "door/runtime/external.h"
#include "door/runtime/keys.h"
#include "door/runtime/output.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::string_view program_title = "KIVVEX PRO 1.25";
constexpr int name_question_width = 45;
constexpr int sign_off_seconds = 2;

constexpr ExitTexts exit_messages = {
    "\r\n",
    "\r\nCARRIER DROPPED!\r\n",
    "\r\nKeyboard Timeout\r\n",
    "\r\nSysop return requested\r\n",
    "\r\nSystem time expired\r\n",
    "\r\n",
};

// By `door_open_result`, from `door_file_missing` on.
constexpr std::array<std::string_view, no_memory> door_open_messages = {
    "\r\nCheck DOORSYSPATH - Could NOT FIND DOOR file listed in Field #9 in ",
    "\r\nCheck DOORSYSPATH - Could NOT READ DOOR file listed in Field #9 in ",
    "\r\nCheck DOORSYSPATH - Unknown BBS DOOR file type listed in Field #9 in ",
    "\r\nPCBoard Error opening users file ",
    "\r\nPCBoard Invalid User Record in ",
    "\r\nPCBoard Error reading user record ",
    "\r\nPort syntax error: USAGE: PORT:AAAA:X AAAA=COMBASE X=IRQ",
    "\r\nFossil driver / DigiBoard driver not installed/detected!",
    "\r\nUnable to allocate memory - Not enough BASE MEMORY available!",
};

bool call_closed = false;

PromptTexts runtime_prompts() {
    PromptTexts texts;
    int line = static_cast<int>(Prompt::first_runtime_prompt);
    for (std::string_view& text : texts) text = prompt(static_cast<Prompt>(line++));
    return texts;
}

void print_table_msg(std::size_t index, std::span<const std::string_view> table) {
    dos::console::alert(table[index]);
}

// Some of the messages end where the name of a file must follow; the others end the text.
[[noreturn]] void refuse_call(door_open_result result,
                              std::optional<std::string_view> file_at_fault) {
    door_newline();
    print_table_msg(result - door_file_missing, door_open_messages);
    if (file_at_fault) dos::console::alert(dos::format("%Fs\r\n", *file_at_fault));
    std::exit(result);
}

std::optional<std::string_view> file_at_fault(door_open_result result,
                                              std::string_view users_file) {
    if (result <= door_type_unrecognised) return config_source.config_file_name;
    if (result <= user_read_failed) return users_file;
    return std::nullopt;
}

door_open_result open_door(std::string_view users_file) {
    door_state.door_data_preset = door_file_is_chain_txt();
    if (!door_state.door_data_preset) {
        return door_open(config_record.DOORSYSPATH, users_file, config_record.port_option);
    }
    preset_door_block chain_door_block;
    const door_open_result result = read_chain_txt(chain_door_block);
    if (result == door_file_missing) refuse_call(result, " " + config_record.DOORSYSPATH);
    if (result != door_ok) refuse_call(result, std::nullopt);
    return door_open(chain_door_block, users_file, config_record.port_option);
}

void door_exit_handler() {
    if (output_state.call_started && !std::exchange(call_closed, true)) door_close();
}

void sign_off() {
    dos::console::set_cursor_shape(pc::video::CursorShape::normal);
    output_state.more_page_length = 0;  // the call may have ended at a More prompt
    bbs_printf("\r\n%s\r\n", program_title);
    sleep_seconds(sign_off_seconds);
    before_external();

    use_whole_screen();
    dos::console::set_attribute(pc::video::plain);
    dos::console::clear();
    ansi_fg(Colour::white);
    dos::console::print("\r\n%s\r\n", program_title);
}

void ask_caller_name() {
    door_newline();
    bbs_printf(Prompt::ask_caller_name);
    read_line_erase(name_question_width);
    set_caller_name(std::exchange(door_state.input_line, {}));  // a name is no list of commands
}

}  // namespace

void set_runtime_options() {
    door_state.offhook_after_drop = true;
    door_state.exit_colour = pc::video::plain;
    door_state.exit_texts = exit_messages;
    door_state.prompt_texts = runtime_prompts();
    door_state.program_title = program_title;
}

void set_caller_name(std::string_view name) {
    door_state.caller_name = name.substr(0, caller_name_width);
    door_state.caller_whole_name = dos::trim_right(name);
    door_state.caller_first_name = dos::before_first(name, ' ').substr(0, first_name_width);
}

void start_call(const std::optional<std::string>& users_file) {
    door_state.pcb_users_used = users_file && dos::contains(config_record.bbs_type, "PCBOARD");
    const std::string users_path = door_state.pcb_users_used ? *users_file : "";

    const door_open_result result = open_door(users_path);
    last_result = result;
    if (result != door_ok) refuse_call(result, file_at_fault(result, users_path));

    // That file says "ANSI" with the value that the runtime takes for "ANSI without graphics".
    const bool ansi_in_ng = std::exchange(door_state.ansi_in_ng, false);
    if (dos::contains(config_record.DOORSYSPATH, "DORINFO")) door_state.caller_ansi = ansi_in_ng;

    output_state.call_started = true;
    std::atexit(door_exit_handler);
    std::atexit(sign_off);
    std::atexit(keep_uploads_of_an_ended_call);  // while the line is still up

    if (door_state.doorfile_generic) ask_caller_name();
    door_state.caller_name = std::string(dos::trim_right(door_state.caller_name));

    dos::console::set_foreground(pc::video::light_magenta);
    dos::console::print("%s%Fs", list_bullet, prompt(Prompt::call_is_up));
    dos::console::set_foreground(pc::video::light_cyan);
}

}  // namespace door
