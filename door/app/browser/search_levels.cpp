#include "door/app/browser/search_levels.h"

#include <utility>

#include "door/app/startup/config.h"
#include "platform/dos/format.h"

namespace door {

void push_level(SearchLevel level) {
    level_stack.levels.push_back(std::move(level));
    level_stack.search_level = result_levels();
}

void pop_level() {
    level_stack.levels.pop_back();
    level_stack.search_level = result_levels();
}

void show_lower_level() {
    if (at_result_level()) --level_stack.search_level;
}

void show_higher_level() {
    if (below_highest_level()) ++level_stack.search_level;
}

std::string next_result_table_name() {
    return dos::format("NODE%d.%d", config_source.node_number, result_levels() + 1);
}

}  // namespace door
