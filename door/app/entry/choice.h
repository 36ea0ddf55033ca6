// Choice screens: pick lists and typed look-ups.
#pragma once

#include <string_view>

namespace door {

struct Walk;

// Lets the caller choose from a menu of configurations, which moves `config_menu` to another level.
// False when the menu table cannot be opened.
bool get_choice(std::string_view menu_table, bool choice_screen_shown);

// Lets the caller choose the current field's value from its choice table. `field_buffer` stays as
// it is when the table cannot be used.
void get_choice(Walk& walk);

}  // namespace door
