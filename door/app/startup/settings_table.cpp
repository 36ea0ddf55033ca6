#include "door/app/startup/settings_table.h"

#include <cstdint>

#include "door/app/startup/error_log.h"
#include "platform/dos/text.h"

namespace door {
namespace {

int to_number(std::string_view text) {
    return static_cast<std::int16_t>(dos::text_to_long(text));
}

// As the library reads a number: blanks, a sign, then at least one digit.
bool begins_with_number(std::string_view text) {
    text = dos::trim_left(text);
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return !text.empty() && dos::is_digit(text.front());
}

}  // namespace

dbase::table_handle open_or_exit(std::string_view name, dbase::open_mode mode,
                                 std::string_view task) {
    dbase::table_handle table = dbase::table_handle::none;
    last_result = dbase::dopen(table, name, mode);
    if (last_result < 0) fatal_report(task);
    dbase::dset_status(dbase::status_ok);
    return table;
}

const std::string& FieldReader::get_link_field() {
    checked(dbase::dfget(table_, next_field_++, field_buffer_),
            "Trying to get field data from LINK or CONFIG");
    return field_buffer_;
}

std::string FieldReader::text(std::size_t width) {
    return std::string(dos::without_padding(std::string_view(get_link_field()).substr(0, width)));
}

std::string FieldReader::text_or(std::string_view when_empty) {
    const std::string value = text();
    return value.empty() ? std::string(when_empty) : value;
}

char FieldReader::letter_or(char when_empty) {
    const std::string value = text(1);
    return value.empty() ? when_empty : dos::upper_case(value.front());
}

int FieldReader::number() {
    return to_number(get_link_field());
}

int FieldReader::number_or(int when_empty) {
    const std::string value = text();
    return value.empty() ? when_empty : to_number(value);
}

int FieldReader::number_else(int when_none) {
    const std::string value = text();
    return begins_with_number(value) ? to_number(value) : when_none;
}

bool FieldReader::flag() {
    return dos::contains_upper(get_link_field(), "Y");
}

}  // namespace door
