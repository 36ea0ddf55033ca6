// A choice table while it is open. Its fields are the value, a description and perhaps a branch.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "door/app/entry/records.h"

namespace door {

class ChoiceTable {
public:
    // A table that does not open is reported to the sysop.
    explicit ChoiceTable(std::string_view name);
    ~ChoiceTable();
    ChoiceTable(const ChoiceTable&) = delete;
    ChoiceTable& operator=(const ChoiceTable&) = delete;

    bool is_open() const { return choice_handle_ != dbase::table_handle::none; }
    dbase::record_number count() const { return layout_.record_count; }

    // Shows the numbered entries, a page at a time.
    void list() const;

    // Reads an entry and gives its value. The next two are about that entry.
    std::string select(dbase::record_number entry);
    std::string question() const;  // for the free answer of an OTHER entry
    int branch() const;            // the field, from 1, at which record entry goes on; or 0

    // For look-ups, whose fields count from 1. Null, after a report, when there is no such field.
    const dbase::field_info* index_field(int number) const;

    // Field `result` of the first entry whose field `index` holds the text in any case.
    std::optional<std::string> look_up(int index, std::string_view upper_text, int result) const;

private:
    dbase::table_handle choice_handle_ = dbase::table_handle::none;
    TableLayout layout_;
};

}  // namespace door
