// Menus of configurations, through which one door serves several tables.
#pragma once

#include <array>
#include <string>

namespace door {

inline constexpr int deepest_menu_level = 50;

enum class MenuState { unused, in_use, went_back };

struct ConfigMenu {
    MenuState menu_state = MenuState::unused;
    int menu_level = 0;
    std::array<std::string, deepest_menu_level + 1> menu_path_stack;  // each level's table
};

inline ConfigMenu config_menu;

// While the configuration is a menu, lets the caller choose and reads the chosen configuration.
void load_menu();

// Shows the menu again that the served table was chosen from.
void return_to_menu();

}  // namespace door
