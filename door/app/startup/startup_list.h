// The list of what the door has loaded, which only the sysop sees.
#pragma once

#include <string_view>
#include <vector>

#include "dbase/table.h"
#include "door/app/screen/prompts.h"
#include "platform/dos/console.h"

namespace door {

inline constexpr std::string_view list_bullet = " \xf9";

void list_line(std::string_view pattern, const auto&... arguments) {
    dos::console::print("\r\n%s%s", list_bullet, dos::format(pattern, arguments...));
}

void list_line(Prompt which);

// A step is listed when it goes well, and reported when it does not.
struct ListedStep {
    Prompt done;
    std::string_view task;
};

// Reads a table's field descriptors, which it gives, and its record layout.
std::vector<dbase::field_info> list_layout(dbase::table_handle table, ListedStep fields_step,
                                           ListedStep record_step);

}  // namespace door
