// One walk over the served table's fields, and what all its steps need.
#pragma once

#include <string>
#include <string_view>

#include "dbase/table.h"
#include "door/app/entry/link_table.h"
#include "door/app/entry/records.h"
#include "door/app/screen/output.h"
#include "door/app/startup/served_table.h"

namespace door {

inline int served_field_count() {
    return static_cast<int>(served_table.main_fields.size());
}

inline const dbase::field_info& served_field(dbase::field_number field) {
    return served_table.main_fields[static_cast<std::size_t>(field)];
}

enum class ProfileMode { normal_entry, own_edit, default_run };

struct Walk {
    // The table whose record is being filled: the served table, or in a profile run the profile.
    dbase::table_handle table = dbase::table_handle::none;
    ProfileMode profile_mode = ProfileMode::normal_entry;
    FieldValues answers = {};  // all that has been put into that record
    bool record_quit = false;
    int branch_to_field = 0;  // from 1; left by a choice for the next step
    dbase::field_number current_field = 0;

    // These start afresh with each field.
    std::string field_buffer = {};
    bool profile_field = false;
    bool editing_existing = false;  // `field_buffer` is offered, and the caller may keep it
    bool offer_kept = false;        // the caller left the box of that offer as it was
    bool choice_screen_shown = false;
    bool asked = false;  // the caller had a say in it

    bool profile_run() const { return profile_mode != ProfileMode::normal_entry; }
    const link_record& link() const { return link_table[static_cast<std::size_t>(current_field)]; }
    const dbase::field_info& field() const { return served_field(current_field); }
    std::string_view label() const { return field_label(current_field, field()); }
};

// Prints the current field's label, padded to the table's widest. What follows it is cyan.
void print_label(const Walk& walk, Colour colour = Colour::green,
                 dbase::table_handle table = served_table.main_table_handle);

// Whether the answer abandons the record: QUIT as a word of its own, or just "quit".
bool is_quit(std::string_view answer);

// Whether the current field may hold the value, and if not, tells the caller. Downloads go by the
// name in an attachment field, so whatever way a name comes, it must be a plain one.
bool admit_value(const Walk& walk, std::string_view value);

// The value as the current field stores it, if it can hold it where every reader of the table
// takes it: a number written with an exponent written out. Otherwise, as when a profile or a choice
// table offers a text for a number, a blank, and a report of why.
std::string suited_value(const Walk& walk, std::string_view value);

// Puts a value into the current field of the record being filled; a `suited_value` only.
bool put_answer(Walk& walk, std::string_view value, std::string_view task);

}  // namespace door
