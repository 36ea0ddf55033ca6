#include "door/app/screen/screen_files.h"

#include <array>
#include <string>
#include <utility>

#include "door/app/files/file_names.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
#include "door/runtime/ansi.h"
#include "door/runtime/door_state.h"
#include "door/runtime/output.h"
#include "platform/dos/path.h"

namespace door {
namespace {

constexpr std::size_t piece_size = 255;
constexpr int result_unreadable = 1;

constexpr std::string_view ansi_screen = ".SCR";
constexpr std::string_view rip_screen = ".RIP";
constexpr std::string_view plain_screen = ".BBS";

bool caller_has_graphics() {
    return door_state.caller_ansi && !door_state.ansi_in_ng;
}

// The best one first.
std::vector<std::string_view> extensions_for(std::string_view name) {
    if (!dos::split_path(name).extension.empty()) return {""};

    const char kind = config_record.screen_kind;
    if (caller_has_graphics() && (kind == 'A' || kind == 'D')) return {ansi_screen, plain_screen};
    if (kind == 'R') return {rip_screen, ansi_screen, plain_screen};
    return {plain_screen, ansi_screen};
}

bool send_pieces(dos::File& file) {
    std::array<char, piece_size> piece;
    for (;;) {
        const std::optional<std::size_t> size = file.read(piece);
        if (!size) return false;
        bbs_print({piece.data(), *size});
        if (std::exchange(output_state.more_stop, false) || *size == 0) return true;
    }
}

// With all the letters that apply, and then without the last of them: ORDERSDG.3, ORDERSD.3.
std::vector<std::string> field_screen_names(dbase::field_number field, bool profile_run) {
    std::string letters = profile_run ? "D" : "";
    if (caller_has_graphics()) letters += 'G';

    const auto name = [&] { return companion_name(dos::format("%s.%d", letters, field + 1)); };
    std::vector names{name()};
    if (!letters.empty()) {
        letters.pop_back();
        names.push_back(name());
    }
    return names;
}

}  // namespace

bool show_screen_file(std::string_view name) {
    last_result = result_not_found;
    for (const std::string_view extension : extensions_for(name)) {
        const std::string path = std::string(name).append(extension);
        if (!find_file(path)) continue;
        last_result = type_file(path) ? 0 : result_unreadable;
        break;
    }
    return last_result == 0;
}

bool show_paged_screen_file(std::string_view name) {
    output_state.more_page_length = door_state.page_length;
    const bool shown = show_screen_file(name);
    ansi_bold();
    output_state.more_page_length = 0;
    return shown;
}

bool type_file(std::string_view path) {
    dos::File file = open_shared_read(path);
    if (!file) return false;

    ansi_context.ansi_file_handle = &file;
    ansi_context.ansi_from_file = true;
    output_state.more_line_count = 0;
    bbs_print("\r\n");

    const bool sent = send_pieces(file);

    ansi_context.ansi_from_file = false;
    ansi_context.ansi_file_handle = nullptr;
    return sent;
}

bool show_field_screen(dbase::field_number field, bool profile_run, bool profile_field) {
    ansi_fg(Colour::yellow);
    bool choice_screen_shown = false;
    for (const std::string& name : field_screen_names(field, profile_run)) {
        choice_screen_shown = find_file(name);
        if (choice_screen_shown && (!profile_run || profile_field)) {
            show_screen_file(name);
            ansi_bold();
            return true;
        }
    }
    if (!profile_run) door_newline();
    return choice_screen_shown;
}

}  // namespace door
