// The link table, whose record n says how field n of the served table is labelled and asked.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dbase/table.h"
#include "platform/dos/text.h"

namespace door {

enum class Repeat : char { never = ' ', saved = 'S', optional = 'O', by_default = 'D' };

struct link_record {
    std::string prompt_label;
    std::string keyword;
    Repeat repeat_flag = Repeat::never;
    std::string choice_name;
    int FLD = 0;
    int IDX = 0;
    int next_field = 0;  // from 1; 0 is the following field
    std::string link_spare_text_1;
    std::string link_spare_text_2;
    int link_spare_number = 0;

    // Keywords are found by substring, so one text can carry several.
    bool has(std::string_view word) const { return dos::contains(keyword, word); }
};

// By field number. A field without a record is typed, and labelled with its name.
inline std::array<link_record, dbase::max_fields> link_table;

// Reads the served table's link table, and ends the program if it does not open.
void load_link_table();

// Whether a link record needs the profile table.
bool links_use_profile();

// The field's prompt label, or else its name.
std::string_view field_label(dbase::field_number field, const dbase::field_info& info);

int max_label_width(dbase::table_handle table);

}  // namespace door
