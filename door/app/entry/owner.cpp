#include "door/app/entry/owner.h"

#include <string>

#include "door/app/startup/config.h"
#include "door/runtime/door_state.h"
#include "platform/dos/text.h"

namespace door {

bool is_default_settings(std::string_view owner) {
    return dos::equal_ignoring_case(owner.substr(0, default_settings_name.size()),
                                    default_settings_name);
}

bool is_caller(std::string_view owner) {
    const std::string_view name = dos::trim_right(door_state.caller_name);
    return !name.empty() && dos::equal_ignoring_case(dos::without_padding(owner), name) &&
           !is_default_settings(owner);
}

bool caller_owns_record(dbase::table_handle table) {
    std::string owner;
    if (dbase::failed(dbase::dfget(table, config_record.owner_field - 1, owner))) {
        dbase::dset_status(dbase::status_ok);
        return false;
    }
    return is_caller(owner);
}

bool caller_may_view_record(dbase::table_handle table) {
    return config_record.view_level != view_own_records || caller_owns_record(table);
}

}  // namespace door
