// The caller, in the fields of a PCBoard users record. Every kind of door file fills what it can.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace door {

template <std::size_t width>
using Bytes = std::array<char, width>;

inline constexpr std::size_t message_pointer_count = 39;

// Dates are yymmdd. A text that is all blanks in the users file is a single blank here.
struct UserRecord {
    std::string name;
    std::string city;
    std::string password;
    std::string data_phone;
    std::string home_phone;
    std::string last_date;
    std::string last_time;
    std::string expert;
    std::string protocol;
    std::uint8_t flags = 0;
    std::string last_directory_scan_date;
    std::uint8_t security = 0;
    std::uint16_t times_on = 0;
    std::uint8_t page_length = 0;
    std::uint16_t uploads = 0;
    std::uint16_t downloads = 0;
    Bytes<8> daily_download_bytes = {};
    std::string comment;
    std::string sysop_comment;
    std::uint16_t elapsed_time = 0;
    std::string expiry_date;
    std::uint8_t expired_security = 0;
    std::uint8_t last_conference = 0;
    Bytes<5> conference_flags = {};
    Bytes<5> expired_conference_flags = {};
    Bytes<5> selected_conferences = {};
    Bytes<8> total_download_bytes = {};
    Bytes<8> total_upload_bytes = {};
    Bytes<1> delete_flag = {};
    Bytes<4> last_message_read = {};
    std::array<Bytes<4>, message_pointer_count> message_pointers = {};
};

}  // namespace door
