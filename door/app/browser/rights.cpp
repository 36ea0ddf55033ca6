#include "door/app/browser/rights.h"

#include "door/app/browser/browser_state.h"
#include "door/app/browser/search_levels.h"
#include "door/app/entry/owner.h"
#include "door/app/startup/config.h"

namespace door {
namespace {

enum class EditRight { none, any_record, own_records };

// A level with no meaning, a sysop's slip of the finger, counts as a blank field does: the caller
// edits his own records and nobody else's.
EditRight edit_right() {
    switch (config_record.edit_level) {
        case level_none: return EditRight::none;
        case edit_any_record: return EditRight::any_record;
        default: return EditRight::own_records;
    }
}

}  // namespace

bool may_edit_at_all() {
    return edit_right() != EditRight::none;
}

bool may_delete() {
    return edit_right() == EditRight::any_record;
}

bool may_add_here() {
    return !at_result_level() && may_add();
}

bool may_reenter_at_all() {
    return !at_result_level() && may_edit_at_all();
}

bool may_reenter_record() {
    return may_reenter_at_all() && may_edit_record();
}

bool may_edit_record() {
    switch (edit_right()) {
        case EditRight::none: return false;
        case EditRight::any_record: return true;
        case EditRight::own_records: return caller_owns_record(browse_handle());
    }
    return false;
}

bool may_only_view_memo(dbase::field_number field) {
    return !may_edit_at_all() && config_record.view_level == view_own_records &&
           browser_state.browse_fields[field].type == dbase::memo_field &&
           caller_owns_record(browse_handle());
}

}  // namespace door
