/*
 * Compares the owner field of a record with the caller's whole name, and derives from that who
 * owns and who may view it. The configured owner field counts from 1 and the library's fields from
 * 0, hence the subtractions.
 */
#include "door/app/entry/owner.h"

#include <string>
#include <vector>

#include "door/app/startup/config.h"
#include "door/runtime/door_state.h"
#include "platform/dos/text.h"

namespace door {

bool is_default_settings(std::string_view owner) {
    // Only the beginning is compared, so text after the name does not matter; a shorter owner
    // never matches.
    return dos::equal_ignoring_case(owner.substr(0, default_settings_name.size()),
                                    default_settings_name);
}

bool is_caller(std::string_view owner) {
    const std::string_view name = door_state.caller_whole_name;
    // Without the test for an empty name, a caller without one would own every record whose owner
    // is blank.
    return !name.empty() && dos::equal_ignoring_case(dos::without_padding(owner), name) &&
           !is_default_settings(owner);
}

bool caller_owns_record(dbase::table_handle table) {
    std::string owner;
    if (dbase::failed(dbase::dfget(table, config_record.owner_field - 1, owner))) {
        // An unreadable owner field is an ordinary answer here, so the library's error status is
        // cleared for the calls that follow.
        dbase::dset_status(dbase::status_ok);
        return false;
    }
    return is_caller(owner);
}

std::optional<int> owner_field_width(dbase::table_handle table) {
    int longest_field = 0;
    std::vector<dbase::field_info> fields;
    if (dbase::failed(dbase::dfinfo(table, longest_field, fields))) {
        dbase::dset_status(dbase::status_ok);
        return std::nullopt;
    }
    const int owner = config_record.owner_field - 1;
    // An owner field of 0 gives -1 here and is refused like a number past the last field.
    if (owner < 0 || owner >= std::ssize(fields)) return std::nullopt;
    return fields[static_cast<std::size_t>(owner)].length;
}

bool name_fits_owner_field(dbase::table_handle table) {
    const std::optional<int> width = owner_field_width(table);
    return !width || std::ssize(door_state.caller_whole_name) <= *width;
}

bool caller_may_view_record(dbase::table_handle table) {
    return config_record.view_level != view_own_records || caller_owns_record(table);
}

}  // namespace door
