// Choice tables: pick lists and typed look-ups.
#pragma once

#include <string_view>

namespace door {

// Lets the caller choose from a menu of configurations, which moves `config_menu` to another level.
// False when the menu table cannot be opened.
bool get_choice(std::string_view menu_table, bool choice_screen_shown);

}  // namespace door
