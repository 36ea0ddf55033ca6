/*
 * Opens a settings table and turns the stored text of its fields into texts, letters, numbers and
 * flags. Each reading method of `FieldReader` takes exactly one field through `get_link_field`, so
 * the calls must follow the table's order, and a field that nobody wants must still be read to get
 * past it.
 */
#include "door/app/startup/settings_table.h"

#include <algorithm>
#include <cstdint>

#include "door/app/startup/error_log.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// The value is cut to 16 bits: 40000 becomes -25536.
int to_number(std::string_view text) {
    return static_cast<std::int16_t>(dos::text_to_long(text));
}

// Digits, with a minus before them perhaps: 1X and 1.5 are none. Nor is a number too big for 16
// bits, which would be cut to another one, as 65537 to 1.
bool is_whole_number(std::string_view text) {
    text = dos::trim(text);
    // A lone minus leaves no digits and is refused below.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() && std::ranges::all_of(digits, dos::is_digit) &&
           static_cast<std::int16_t>(dos::text_to_long(text)) == dos::text_to_long(text);
}

}  // namespace

dbase::table_handle open_or_exit(std::string_view name, dbase::open_mode mode,
                                 std::string_view task) {
    dbase::table_handle table = dbase::table_handle::none;
    last_result = dbase::dopen(table, name, mode);
    if (last_result < 0) fatal_report(task);
    // A warning gets this far; it is cleared so that it is not taken for the result of a later
    // call.
    dbase::dset_status(dbase::status_ok);
    return table;
}

const std::string& FieldReader::get_link_field() {
    // The position moves on even when the read fails, so one bad field does not shift those after
    // it. The returned reference shows the next field's text after the next read.
    checked(dbase::dfget(table_, next_field_++, field_buffer_),
            "Trying to get field data from LINK or CONFIG");
    return field_buffer_;
}

std::string FieldReader::text(std::size_t width) {
    // The cut comes before the padding is removed, so for a width of 1 the letter must stand
    // first: a blank followed by X counts as empty.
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

int FieldReader::whole_number_or(int when_none) {
    const std::string value = text();
    return is_whole_number(value) ? to_number(value) : when_none;
}

bool FieldReader::flag() {
    return dos::contains_upper(get_link_field(), "Y");
}

}  // namespace door
