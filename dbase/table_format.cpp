/*
 * Turns the first bytes of a .DBF file into a `TableLayout`, and a list of fields into a whole
 * empty table. Both ways use the same offsets and the same field test, so a table written here is
 * held to the rules by which it will be read. `decode_layout` settles the format and the two
 * lengths first, since they bound what `decode_fields` may look at. The tally has coders of its
 * own, as it changes while the rest of the header stays.
 */
#include "dbase/table_format.h"

#include <algorithm>

#include "dbase/bytes.h"
#include "platform/dos/text.h"

namespace dbase {
namespace {

namespace header {
constexpr std::size_t size = 32;
constexpr StoredNumber version{0, 1};
constexpr StoredNumber header_length{8, 2};
constexpr StoredNumber record_length{10, 2};
constexpr StoredNumber transaction{14, 1};
constexpr StoredNumber encryption{15, 1};
constexpr StoredNumber mdx{28, 1};
}  // namespace header

namespace tally {
// These offsets count from `tally_offset`, not from the start of the file: the month is byte 2 of
// the file and byte 1 here.
constexpr StoredNumber year{0, 1};
constexpr StoredNumber month{1, 1};
constexpr StoredNumber day{2, 1};
constexpr StoredNumber record_count{3, 4};
constexpr int first_year = 1900;
constexpr int largest_short_year = 99;
}  // namespace tally

namespace descriptor {
constexpr std::size_t size = 32;
constexpr std::size_t type = 11;
constexpr StoredNumber length{16, 1};
constexpr StoredNumber decimals{17, 1};
constexpr int largest_number = 255;
}  // namespace descriptor

constexpr char end_of_descriptors = '\r';

struct Version {
    std::uint8_t byte;
    Dialect dialect;
    bool has_memo;
};

constexpr Version versions[] = {
    {0x03, Dialect::dbase3, false},
    {0x83, Dialect::dbase3, true},
    {0x04, Dialect::dbase4, false},
    {0x8B, Dialect::dbase4, true},
};

// Some writers end the descriptors with a NUL.
bool ends_descriptors(char first_byte) {
    return first_byte == end_of_descriptors || first_byte == '\0';
}

bool length_fits_type(const field_info& field) {
    switch (field.type) {
        case date_field: return field.length == date_length;
        case logical_field: return field.length == logical_length;
        case memo_field: return field.length == memo_length;
        // A length is stored in one byte, so 255 is the most that a field of any other type can
        // have.
        default: return field.length >= 1 && field.length <= descriptor::largest_number;
    }
}

// The one test of a field, on its way in and on its way out. Types of later dialects pass as text.
bool is_possible(const field_info& field) {
    // A name that began with an end mark would, once written, cut the list of descriptors short.
    const bool name_fits = !field.name.empty() && field.name.size() <= max_field_name_length &&
                           !ends_descriptors(field.name.front());
    return name_fits && field.type >= 'A' && field.type <= 'Z' && length_fits_type(field) &&
           field.decimals >= 0 && field.decimals <= descriptor::largest_number;
}

field_info decode_field(std::string_view bytes) {
    return {.name = std::string(dos::before_first(bytes.substr(0, max_field_name_length), '\0')),
            .type = dos::upper_case(bytes[descriptor::type]),
            .length = static_cast<int>(descriptor::length.in(bytes)),
            .decimals = static_cast<int>(descriptor::decimals.in(bytes))};
}

std::string encode_field(const field_info& field) {
    std::string bytes = dos::to_upper(field.name);
    // The resize pads the name with NULs and makes room for the bytes set below. It relies on
    // `is_possible` having limited the name, which could otherwise reach the type byte.
    bytes.resize(descriptor::size);
    bytes[descriptor::type] = field.type;
    descriptor::length.put(bytes, field.length);
    descriptor::decimals.put(bytes, field.decimals);
    return bytes;
}

// Fields that do not add up to the record would make every record read wrong.
kit_status decode_fields(std::string_view bytes, TableLayout& layout) {
    // The deletion mark takes byte 0, so fields of 10 and 8 bytes lie at 1 and 11, and `offset`
    // ends at 19, the record length that the header must give.
    std::int64_t offset = mark_length;
    while (bytes.size() >= descriptor::size && !ends_descriptors(bytes.front())) {
        const field_info field = decode_field(bytes);
        if (!is_possible(field)) return error_table_damaged;
        // Tested before the field is added, so a table with exactly `max_fields` passes, and one
        // more descriptor gives this error instead of damage.
        if (layout.fields.size() == max_fields) return error_too_many_fields;
        layout.fields.push_back(field);
        layout.places.push_back(
            {static_cast<std::size_t>(offset), static_cast<std::size_t>(field.length)});
        offset += field.length;
        bytes.remove_prefix(descriptor::size);
    }
    // A header too short to hold the end mark would have the first record begin on it, or on a
    // descriptor, and every change of that record write into them.
    const bool ended = !bytes.empty() && ends_descriptors(bytes.front());
    const bool adds_up = ended && !layout.fields.empty() && offset == layout.record_length;
    return adds_up ? status_ok : error_table_damaged;
}

std::string encode_header(std::span<const field_info> fields, Dialect dialect) {
    std::int64_t record_length = mark_length;
    for (const field_info& field : fields) record_length += field.length;

    std::string bytes(header::size, '\0');
    for (const Version& version : versions) {
        if (version.dialect != dialect || version.has_memo != has_memo_field(fields)) continue;
        header::version.put(bytes, version.byte);
    }
    bytes.replace(tally_offset, tally_size, encode_tally(0));
    // Two fields give 32 + 64 + 1 = 97, which is also the offset of record 1.
    header::header_length.put(
        bytes, header::size + fields.size() * descriptor::size + sizeof end_of_descriptors);
    header::record_length.put(bytes, record_length);
    return bytes;
}

}  // namespace

// The lists in `layout` are added to and not cleared, so it must come in empty. After a failure it
// may be partly filled and must not be used.
kit_status decode_layout(std::string_view bytes, TableLayout& layout) {
    if (bytes.size() < header::size) return error_unknown_format;
    const auto* version = std::ranges::find(versions, header::version.in(bytes), &Version::byte);
    if (version == std::end(versions)) return error_unknown_format;

    layout.header_length = header::header_length.in(bytes);
    layout.record_length = header::record_length.in(bytes);
    // Cut to the header's own length, so that bytes of records are not taken for descriptors. A
    // length under 32 is refused next, because `substr` throws when it starts beyond the end.
    const std::string_view whole_header = bytes.substr(0, layout.header_length);
    if (whole_header.size() < header::size) return error_table_damaged;
    const kit_status status = decode_fields(whole_header.substr(header::size), layout);

    layout.info.dialect = version->dialect;
    layout.info.has_memo = has_memo_field(layout.fields);
    layout.info.has_mdx = header::mdx.in(bytes) != 0;
    layout.info.transaction = header::transaction.in(bytes);
    layout.info.encryption = header::encryption.in(bytes);
    return status;
}

kit_status encode_empty_table(std::span<const field_info> fields, Dialect dialect,
                              std::string& bytes) {
    // Nothing is put in `bytes` until all the tests have passed, so a refused list leaves it as it
    // was.
    if (dialect != Dialect::dbase3 && dialect != Dialect::dbase4) return error_unknown_format;
    if (fields.empty()) return error_no_fields;
    if (fields.size() > max_fields) return error_too_many_fields;
    if (!std::ranges::all_of(fields, is_possible)) return error_bad_field;

    bytes = encode_header(fields, dialect);
    for (const field_info& field : fields) bytes += encode_field(field);
    bytes += end_of_descriptors;
    bytes += end_of_table;
    return status_ok;
}

kit_status write_refusal(const table_info& info) {
    if (info.encryption != 0) return error_table_encrypted;
    if (info.transaction != 0) return error_table_in_transaction;
    return status_ok;
}

// Many programs have stored only the last two digits of the year since 2000.
Tally decode_tally(std::string_view bytes) {
    // A stored 124 is 1900 + 124 = 2024, while a stored 24 goes through `full_year`. 99 is still
    // taken as a short year, and 100 is 2000.
    const int year = tally::year.in(bytes);
    const Day last_change = {
        .year = year <= tally::largest_short_year ? full_year(year) : tally::first_year + year,
        .month = static_cast<int>(tally::month.in(bytes)),
        .day = static_cast<int>(tally::day.in(bytes))};
    return {last_change, tally::record_count.in(bytes)};
}

std::string encode_last_change() {
    const Day day = today();
    // Three bytes, up to the end of the day, so writing them at `tally_offset` leaves the stored
    // count alone.
    std::string bytes(tally::day.end(), '\0');
    tally::year.put(bytes, day.year - tally::first_year);
    tally::month.put(bytes, day.month);
    tally::day.put(bytes, day.day);
    return bytes;
}

std::string encode_tally(std::int64_t record_count) {
    std::string bytes = encode_last_change();
    bytes.resize(tally_size);
    tally::record_count.put(bytes, record_count);
    return bytes;
}

}  // namespace dbase
