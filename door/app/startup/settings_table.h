// Reading the configuration table and the link table, whose fields are taken by position.
#pragma once

#include <string>
#include <string_view>

#include "dbase/table.h"

namespace door {

// Opens a table that the door cannot do without: a failure is reported and ends the program.
dbase::table_handle open_or_exit(std::string_view name, dbase::open_mode mode,
                                 std::string_view task);

// Takes the fields of the record in a table's buffer, one after the other.
class FieldReader {
public:
    explicit FieldReader(dbase::table_handle table) : table_(table) {}

    // As it is stored. A field that cannot be read is reported and gives the text before it.
    const std::string& get_link_field();

    // Without its padding. The name of a file is never cut to a width.
    std::string text(std::size_t width = std::string::npos);
    std::string text_or(std::string_view when_empty);
    char letter_or(char when_empty);  // in upper case

    int number();
    int number_or(int when_empty);  // a text that holds no number, such as a letter, gives 0
    // Anything but a whole number, blanks aside, gives `when_none`: a blank, a letter, 1X or 1.5.
    int whole_number_or(int when_none);
    bool flag();  // set by a Y anywhere in the text

private:
    dbase::table_handle table_;
    dbase::field_number next_field_ = 0;
    std::string field_buffer_;
};

}  // namespace door
