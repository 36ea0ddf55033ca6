// KIVVEX: one call, from the command line to the last table that the caller visits.
#include <cstdlib>

#include "dbase/table.h"
#include "door/app/screen/prompts.h"
#include "door/app/startup/call_setup.h"
#include "door/app/startup/command_line.h"
#include "door/app/startup/config.h"
#include "door/app/startup/environment.h"
#include "door/app/startup/local_window.h"
#include "door/app/startup/table_loop.h"
#include "door/runtime/door_state.h"
#include "platform/dos/system.h"

namespace door {
namespace {

constexpr int max_open_files = 20;

// Without a node number the door takes the whole screen, turns the status area off and runs as
// node 1. The fields of `config_source` are filled before `get_config`, which is handed no
// arguments.
void configure_node(const CommandLine& command_line) {
    if (!command_line.node_number) {
        use_whole_screen();
        door_state.status_area_off = true;
    }
    config_source.config_file_name = command_line.config_file_name;
    config_source.node_number = command_line.node_number.value_or(1);
    config_source.table_from_command_line = command_line.table_name.has_value();
    get_config();
    // Set after `get_config`, so that a table named on the command line wins over whatever the
    // configuration left here.
    if (command_line.table_name) config_record.DBFNAME = *command_line.table_name;
}

void run_door(std::span<char*> arguments) {
    check_environment();
    load_prompts();
    set_runtime_options();
    dbase::init(max_open_files, 0);
    // Registered with `atexit` because a call can also end in `std::exit`, deep inside a prompt,
    // which never returns here.
    std::atexit(dbase::dexit);

    const CommandLine command_line = read_command_line(arguments);
    configure_node(command_line);
    start_call(command_line.users_file);
    run_table_loop();
}

}  // namespace
}  // namespace door

int main(int argc, char** argv) {
    dos::boot(pc::Role::door);
    door::run_door({argv + 1, argv + argc});
    return EXIT_SUCCESS;
}
