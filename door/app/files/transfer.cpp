/*
 * Moves files between the caller and the door, by a plain copy in local mode and otherwise by
 * running DSZ on the caller's line. An on-line transfer first settles the protocol, then the file
 * or place, and looks for DSZ last; the caller can cancel at the first two steps. The caller's
 * protocol letter in door_state is changed on the way and put back by transfer.
 */
#include "door/app/files/transfer.h"

#include <optional>
#include <string>
#include <vector>

#include "door/app/entry/uploads.h"
#include "door/app/files/file_names.h"
#include "door/app/files/outside_program.h"
#include "door/app/files/protocol.h"
#include "door/app/files/work_directory.h"
#include "door/app/screen/input_field.h"
#include "door/app/screen/output.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/runtime/door_state.h"
#include "door/runtime/output.h"
#include "platform/dos/program.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// Room for eight characters, a dot and three more, the longest name that a record keeps.
constexpr int upload_name_width = 12;
constexpr int local_name_width = 50;

void copy_locally(Direction direction, std::string_view path) {
    // A path of this kind is a list of files for the transfer program, and copying it would give
    // the caller the list instead of the files.
    if (path.starts_with('@') && dos::contains(path, ".LST")) {
        print_in(Colour::red, "\r\n%s", prompt(Prompt::no_local_attachments));
        press_any_key();
        return;
    }

    print_in(Colour::green, "\r\n%s ", prompt(Prompt::ask_local_name));
    const std::string name(dos::trim_right(input_field(local_name_width)));
    // An empty answer cancels without a message.
    if (name.empty()) return;

    // Sending copies the door's file to the name given; receiving copies the named file into the
    // work directory.
    if (direction == Direction::send ? copy_file(path, name)
                                     : copy_file(name, config_record.WORKPATH)) {
        bbs_printf("\r\n%s", prompt(Prompt::local_copy_done));
    } else {
        print_in(Colour::red, "\r\n%s", prompt(Prompt::local_copy_failed));
    }
    press_any_key();
}

// Null when the caller has none and wants none.
const Protocol* settle_protocol() {
    const Protocol* usual = callers_protocol();
    ansi_fg(Colour::white);
    if (usual && usual->carries_names) bbs_printf("\r\n\r\n%s\r\n", prompt(Prompt::how_to_cancel));
    ansi_fg(Colour::green);

    if (!usual) select_protocol(AskedFrom::transfer);
    // Looked up again because the caller may just have answered N, which is stored but gives null
    // here.
    const Protocol* protocol = callers_protocol();
    // A protocol was found, so the string is not empty. A small z becomes the table's Z.
    if (protocol) door_state.default_protocol.front() = protocol->letter;
    return protocol;
}

// can_create_file refuses a name that already exists, so a name can pass while its file is there
// only if it is a reservation.
bool can_receive_as(std::string_view name) {
    return is_record_file_name(name) && (is_reservation(name) || can_create_file(work_path(name)));
}

// The name for an upload whose protocol brings none; empty to cancel.
std::string ask_filename() {
    ansi_fg(Colour::yellow);
    door_newline();
    door_newline();
    bbs_printf(Prompt::protocol_has_no_name);
    print_line_in(Colour::white, Prompt::file_needs_name);
    ansi_fg(Colour::green);
    // A name picked beforehand is used without a question and without the checks below.
    if (!upload_state.upload_pick.empty()) return upload_state.upload_pick;

    door_newline();
    bbs_printf("%s ", prompt(Prompt::ask_file_name));
    for (;;) {
        ansi_fg(Colour::cyan);
        // Brought to upper case before the test, so the name returned is the one that was tested.
        std::string name = dos::to_upper(dos::trim_right(input_field(upload_name_width)));
        if (name.empty() || can_receive_as(name)) return name;
        print_line_in(Colour::red, Prompt::file_name_refused);
    }
}

// Empty to cancel.
std::string receiving_place(const Protocol& protocol) {
    if (protocol.carries_names) return config_record.WORKPATH;
    const std::string name = ask_filename();
    return name.empty() ? name : work_path(name);
}

std::optional<std::string> find_dsz() {
    // The EXE is preferred, and the COM is looked for when there is none.
    const auto program = dos::find_program("DSZ.EXE");
    return program ? program : dos::find_program("DSZ.COM");
}

void announce(Direction direction, const Protocol& protocol) {
    door_newline();
    ansi_fg(Colour::white);
    if (direction == Direction::send) {
        bbs_printf("%s%s ", prompt(Prompt::start_download), prompt(Prompt::with_protocol));
    } else {
        bbs_printf("%s%s", prompt(Prompt::start_upload), prompt(Prompt::with_protocol));
    }
    print_in(Colour::yellow, "%s.", prompt(protocol.name));
    door_newline();
}

// The order matters to DSZ: the port first, then the command, its option and the file. Sending by
// Y-modem 1K on port 1 gives port 1 sb -k and the file.
std::vector<std::string> dsz_arguments(Direction direction, const Protocol& protocol,
                                       const std::string& file) {
    std::vector<std::string> arguments = {
        "port", std::to_string(door_state.com_port),
        direction == Direction::send ? protocol.send_command : protocol.receive_command};
    if (protocol.long_blocks) arguments.emplace_back("-k");
    arguments.push_back(file);
    return arguments;
}

// False only when there is no DSZ.
bool transfer_on_line(Direction direction, std::string_view path) {
    const Protocol* protocol = settle_protocol();
    // A caller who cancels counts as served, so this is true here and for an empty file name
    // below.
    if (!protocol) return true;
    const std::string file =
        direction == Direction::send ? std::string(path) : receiving_place(*protocol);
    if (file.empty()) return true;

    const auto dsz = find_dsz();
    if (!dsz) {
        error_report("Can't find DSZ in PATH!");
        return false;
    }
    announce(direction, *protocol);
    // The result is not looked at here; a failed transfer shows in last_result, and the function
    // still returns true.
    run_outside_program(*dsz, dsz_arguments(direction, *protocol, file));
    door_newline();
    return true;
}

}  // namespace

void transfer(Direction direction, std::string_view path) {
    if (door_state.exit_requested) return;
    // Comes before the choice between local and on-line, so that both kinds of upload are noted.
    if (direction == Direction::receive) note_uploads_arriving();
    if (door_state.local_mode) return copy_locally(direction, path);

    const std::string kept_protocol = door_state.default_protocol;
    // A protocol chosen for this transfer serves for it alone. Without DSZ the letter settled on
    // stays.
    if (transfer_on_line(direction, path)) door_state.default_protocol = kept_protocol;
}

}  // namespace door
