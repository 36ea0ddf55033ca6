// The profile table: one record of default settings, and each caller's saved answers.
#pragma once

#include <string>
#include <string_view>

#include "dbase/memo.h"
#include "dbase/table.h"

namespace door {

// Starts afresh with each served table.
struct ProfileState {
    bool profile_used = false;  // the link table asks for it
    bool profile_open = false;
    dbase::table_handle profile_table_handle = dbase::table_handle::none;
    dbase::memo_handle profile_memo_handle = dbase::memo_handle::none;
    bool caller_profile_found = false;  // or none is to be asked for
    dbase::record_number caller_profile_recno = 0;
    dbase::record_number default_settings_recno = 0;
};

inline ProfileState profile_state;

enum class ProfileRecord { default_settings, callers_own };

// Looks for one of the two records and notes its number. Gives `caller_profile_found`.
bool find_profile_recs(ProfileRecord wanted);

// A field of the DEFAULT SETTINGS record; empty when there is no such record.
std::string get_default(dbase::field_number field);

// Reads the caller's record afresh, as every walk must before it asks for a `saved_answer`.
void load_saved_answers();
std::string saved_answer(dbase::field_number field, std::string_view task);

// Whether the caller has no profile record yet, and must make one before adding a record.
bool default_profile_due();

// Leads a caller who has no profile record through making one; abandoning it ends the program.
void run_default_profile();

// Lets the caller change the saved answers. False when the edit was abandoned.
bool edit_own_profile();

}  // namespace door
