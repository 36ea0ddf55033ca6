#include "door/runtime/door_files/pcboard_users.h"

#include <algorithm>
#include <functional>
#include <span>

#include "door/runtime/door_files/fields.h"
#include "door/runtime/door_state.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::size_t record_size = 400;
constexpr std::size_t old_record_size = 256;
constexpr std::size_t message_pointers_offset = 229;
constexpr std::size_t message_pointer_width = 4;

dos::File users_file_handle;
std::string users_record_raw;
bool users_record_changed = false;

// The layouts. Each calls `field` with a member of the record, its offset and its width.

void for_each_name_field(UserRecord& user, const auto& field) {
    field(user.name, 0, 25);
    field(user.city, 25, 24);
    field(user.password, 49, 12);
    field(user.data_phone, 61, 13);
    field(user.home_phone, 74, 13);
}

void for_each_old_field(UserRecord& user, const auto& field) {
    for_each_name_field(user, field);
    field(user.last_date, 87, 8);
    field(user.last_time, 95, 5);
    field(user.expert, 100, 1);
    field(user.protocol, 101, 1);
    field(user.flags, 102, 1);
}

void for_each_field(UserRecord& user, const auto& field) {
    for_each_name_field(user, field);
    field(user.last_date, 87, 6);
    field(user.last_time, 93, 5);
    field(user.expert, 98, 1);
    field(user.protocol, 99, 1);
    field(user.flags, 100, 1);
    field(user.last_directory_scan_date, 101, 6);
    field(user.security, 107, 1);
    field(user.times_on, 108, 2);
    field(user.page_length, 110, 1);
    field(user.uploads, 111, 2);
    field(user.downloads, 113, 2);
    field(user.daily_download_bytes, 115, 8);
    field(user.comment, 123, 30);
    field(user.sysop_comment, 153, 30);
    field(user.elapsed_time, 183, 2);
    field(user.expiry_date, 185, 6);
    field(user.expired_security, 191, 1);
    field(user.last_conference, 192, 1);
    field(user.conference_flags, 193, 5);
    field(user.expired_conference_flags, 198, 5);
    field(user.selected_conferences, 203, 5);
    field(user.total_download_bytes, 208, 8);
    field(user.total_upload_bytes, 216, 8);
    field(user.delete_flag, 224, 1);
    field(user.last_message_read, 225, 4);
    for (std::size_t slot = 0; slot < message_pointer_count; ++slot) {
        field(user.message_pointers[slot], message_pointers_offset + message_pointer_width * slot,
              message_pointer_width);
    }
}

// From a field's bytes to its member.

void decode(std::string& text, std::string_view bytes) {
    text = dos::without_padding(bytes);
    if (text.empty() && bytes.starts_with(' ')) text = " ";
}

void decode(std::uint8_t& number, std::string_view bytes) {
    number = byte_at(bytes, 0);
}

void decode(std::uint16_t& number, std::string_view bytes) {
    number = word_at(bytes, 0);
}

void decode(std::span<char> stored, std::string_view bytes) {
    bytes.copy(stored.data(), stored.size());
}

// And back.

std::string encode(std::span<const char> text) {
    return {text.begin(), text.end()};
}

std::string encode(int number) {
    return word_bytes(number);
}

// Cut to the field's width, or filled up to it with blanks.
void copy_padded(std::string bytes, std::size_t offset, std::size_t width) {
    bytes.resize(width, ' ');
    users_record_raw.replace(offset, width, bytes);
}

std::int64_t record_offset() {
    const std::int64_t size = door_state.pcb_old_layout ? old_record_size : record_size;
    return (door_state.user_record_no - 1) * size;
}

void take_user_fields() {
    UserRecord& user = door_state.user_record;
    const auto take = [](auto& member, std::size_t offset, std::size_t width) {
        decode(member, std::string_view(users_record_raw).substr(offset, width));
    };
    if (door_state.pcb_old_layout) {
        for_each_old_field(user, take);
        user.last_date = yymmdd(user.last_date);
    } else {
        for_each_field(user, take);
        door_state.page_length = user.page_length;
    }
    door_state.default_protocol = user.protocol;
    // Of the texts only the name loses its blanks entirely: a record without one names nobody.
    if (user.name == " ") user.name.clear();
    if (door_state.user_record_no == sysop_record_no) user.name = sysop_name;
}

// Any byte of the message pointers may be named: the four from there go back, as far as the
// pointers reach.
bool write_back_message_pointers(const void* field) {
    const auto& pointers = door_state.user_record.message_pointers;
    const auto* const first = pointers.front().data();
    const std::size_t area_size = sizeof pointers;
    const auto* const byte = static_cast<const char*>(field);
    if (std::less<>()(byte, first) || !std::less<>()(byte, first + area_size)) return false;

    const auto position = static_cast<std::size_t>(byte - first);
    const std::size_t width = std::min(message_pointer_width, area_size - position);
    users_record_raw.replace(message_pointers_offset + position, width, byte, width);
    return true;
}

}  // namespace

door_open_result read_pcboard_user(std::string_view path) {
    users_file_handle = dos::File(path, {.access = dos::Access::read_write});
    if (!users_file_handle) return users_open_failed;
    users_record_changed = false;
    if (record_offset() < 0) return user_record_invalid;

    users_record_raw.assign(record_size, '\0');
    if (users_file_handle.read_at(record_offset(), users_record_raw).value_or(0) == 0) {
        users_file_handle.close();
        return user_read_failed;
    }
    take_user_fields();
    return door_ok;
}

int pcb_writeback_field(const void* field) {
    if (door_state.pcb_old_layout) users_record_changed = false;
    if (door_state.pcb_old_layout || !users_file_handle) return field_not_marked;
    bool found = false;
    for_each_field(door_state.user_record,
                   [&](auto& member, std::size_t offset, std::size_t width) {
                       if (&member != field) return;
                       copy_padded(encode(member), offset, width);
                       found = true;
                   });
    if (!found) found = write_back_message_pointers(field);
    if (!found) return field_not_marked;
    users_record_changed = true;
    return field_marked;
}

void write_back_pcboard_user() {
    if (users_record_changed && door_state.user_record_no != sysop_record_no) {
        users_file_handle.write_at(record_offset(), users_record_raw);
    }
    users_file_handle.close();
}

}  // namespace door
