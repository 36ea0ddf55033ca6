#include "door/app/browser/rights.h"

#include "door/app/browser/browser_state.h"
#include "door/app/browser/search_levels.h"
#include "door/app/entry/owner.h"
#include "door/app/startup/config.h"

namespace door {

bool may_edit_at_all() {
    return config_record.edit_level != level_none;
}

bool may_delete() {
    return config_record.edit_level == edit_any_record;
}

bool may_add_here() {
    return !at_result_level() && may_add();
}

bool may_reenter_at_all() {
    return !at_result_level() && may_edit_at_all();
}

bool may_reenter_record() {
    return may_reenter_at_all() &&
           (config_record.edit_level != edit_own_records || caller_owns_record(browse_handle()));
}

bool may_edit_record() {
    return config_record.edit_level == edit_any_record ||
           (config_record.edit_level == edit_own_records && caller_owns_record(browse_handle()));
}

bool may_only_view_memo(dbase::field_number field) {
    return !may_edit_at_all() && config_record.view_level == view_own_records &&
           browser_state.browse_fields[field].type == dbase::memo_field &&
           caller_owns_record(browse_handle());
}

}  // namespace door
