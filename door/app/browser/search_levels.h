// The stack of tables that the browser can show: the served table, and above it a result table for
// each search in table mode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbase/table.h"

namespace door {

inline constexpr int max_result_levels = 10;

struct SearchLevel {
    std::string table_name;
    dbase::table_handle handle = dbase::table_handle::none;

    // How a result table came about.
    std::string searched_table_name = {};
    std::string search_text = {};
};

struct LevelStack {
    std::vector<SearchLevel> levels;
    int search_level = 0;      // the one shown
    bool quit_search = false;  // each browse of a result table ends before its next screen
};

inline LevelStack level_stack;

inline int result_levels() {
    return static_cast<int>(level_stack.levels.size()) - 1;
}

inline const SearchLevel& shown_level() {
    return level_stack.levels[level_stack.search_level];
}

inline dbase::table_handle browse_handle() {
    return shown_level().handle;
}

inline bool at_result_level() {
    return level_stack.search_level > 0;
}

inline bool below_highest_level() {
    return level_stack.search_level < result_levels();
}

// Both leave the highest level shown.
void push_level(SearchLevel level);
void pop_level();

// R and F.
void show_lower_level();
void show_higher_level();

// The file for the next level. It carries the node's number, so that nodes never share one.
std::string next_result_table_name();

}  // namespace door
