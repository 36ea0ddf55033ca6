#include "door/app/startup/config_menu.h"

#include <cstdlib>

#include "door/app/entry/choice.h"
#include "door/app/screen/output.h"
#include "door/app/screen/screen_files.h"
#include "door/app/startup/config.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::string_view menu_title = "@LOADMENU";

std::string& table_of_this_level() {
    return config_menu.menu_path_stack.at(static_cast<std::size_t>(config_menu.menu_level));
}

// With its drive and directory, so that it can be found again from any table. Like every name of
// a configuration it is taken from where that configuration lies, and `get_config` has gone to the
// table's directory: HALL\MENUC.DBF naming MENU.DBF means HALL\MENU.DBF, whatever lies at the
// top. Where its directory could not be entered, the name stays as it is.
std::string locate_menu_table(std::string_view name) {
    const dos::PathParts parts = dos::split_path(name);
    if (!parts.location().empty() && !dos::change_directory(parts.location())) {
        return std::string(name);
    }
    return dos::join_path(dos::current_directory(), parts.file_name());
}

dos::PathParts enter_menu_of_this_level() {
    const dos::PathParts menu = dos::split_path(table_of_this_level());
    dos::change_directory(menu.location());
    return menu;
}

void run_menu() {
    const int level = config_menu.menu_level;
    table_of_this_level() = locate_menu_table(config_record.DBFNAME);
    const dos::PathParts menu = enter_menu_of_this_level();

    const bool choice_screen_shown = show_screen_file(menu.name);
    ansi_bold();
    if (!get_choice(menu.file_name(), choice_screen_shown)) std::exit(EXIT_FAILURE);

    if (config_menu.menu_level < level) enter_menu_of_this_level();
}

// SALES.DBF is configured by SALESC.DBF.
void configure_table_of_this_level() {
    dos::PathParts table = dos::split_path(dos::trim_right(table_of_this_level()));
    table.name += 'C';
    config_source.config_file_name = table.whole();
    get_config();
}

}  // namespace

void load_menu() {
    while (dos::contains(config_record.table_title, menu_title)) {
        if (config_menu.menu_state == MenuState::unused) config_menu.menu_state = MenuState::in_use;
        run_menu();
        configure_table_of_this_level();
    }
}

void return_to_menu() {
    config_menu.menu_state = MenuState::went_back;
    if (config_menu.menu_level > 0) --config_menu.menu_level;
    config_record.table_title = menu_title;
    config_record.DBFNAME = table_of_this_level();
    load_menu();
}

}  // namespace door
