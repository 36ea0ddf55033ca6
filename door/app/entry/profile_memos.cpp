#include "door/app/entry/profile_memos.h"

#include "door/app/entry/profile.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// Opened at the first need, since a profile that saves no memo does without the file.
dbase::memo_handle profile_memo_file() {
    dbase::memo_handle& memos = profile_state.profile_memo_handle;
    if (memos == dbase::memo_handle::none) {
        dbase::topen(memos, companion_name("S.DBT"), shared_update);
    }
    return memos;
}

bool refers_to_memo(dbase::field_number field, std::string_view value) {
    return served_field(field).type == dbase::memo_field && dos::text_to_long(value) > 0;
}

std::string copy_memo(std::string_view value, dbase::memo_handle from, dbase::memo_handle to) {
    dbase::block_number block = dos::text_to_long(value);
    std::string text;

    // An error sticks in the kit, so the write is refused after any failure and reports it.
    dbase::trget(from, block, text, dbase::memo_read_mode::as_stored);
    const bool copied = checked(dbase::trput(to, block, text, dbase::no_soft_lines),
                                "Copying a MEMO between USER PROFILE .DBT and MAIN .DBT");
    return copied ? std::to_string(block) : std::string();
}

}  // namespace

dbase::memo_handle memo_file_of(const Walk& walk) {
    return walk.profile_run() ? profile_memo_file() : served_table.main_memo_handle;
}

std::string from_profile(const Walk& walk, dbase::field_number field, std::string value) {
    if (walk.profile_run() || !refers_to_memo(field, value)) return value;
    return copy_memo(value, profile_memo_file(), served_table.main_memo_handle);
}

std::string to_profile(dbase::field_number field, std::string value) {
    if (!refers_to_memo(field, value)) return value;
    return copy_memo(value, served_table.main_memo_handle, profile_memo_file());
}

}  // namespace door
