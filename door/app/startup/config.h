// The node's record of the configuration table.
#pragma once

#include <string>

namespace door {

// The node's rights, as the sysop writes them.
inline constexpr int level_none = 0;
inline constexpr int add_many = 1;
inline constexpr int add_one_per_caller = 2;
inline constexpr int edit_any_record = 1;
inline constexpr int edit_own_records = 2;
inline constexpr int view_own_records = 2;

inline constexpr char default_error_log[] = "ERROR.LOG";  // also before the record is read

// One member for each field, in the table's order.
struct ConfigRecord {
    std::string DBFNAME;
    std::string table_title;
    int owner_field = 0;  // from 1
    std::string port_option;
    bool local_sound = false;
    int idle_warn_minutes = 0;
    int idle_limit_minutes = 0;
    std::string bbs_type;
    std::string DOORSYSPATH;
    bool digiboard = false;
    bool fossil = false;
    bool attachments = false;
    std::string WORKPATH;
    std::string ATTACHPATH;
    std::string welcome_screen;
    std::string menu_screen;
    std::string default_screen;
    std::string jobnum_file;
    bool print_processing = false;
    std::string report_out;
    std::string report_format;
    char packer = '\0';  // none
    std::string error_log = default_error_log;
    std::string spare_text;
    int max_tries = 0;
    char screen_kind = 'D';
    int download_level = level_none;
    int add_level = level_none;
    int edit_level = level_none;
    int view_level = level_none;
    int spare_number = 0;
};

// Which record that is, and where it came from.
struct ConfigSource {
    int node_number = 1;
    std::string config_file_name;
    bool table_from_command_line = false;
    std::string home_directory;  // of the configuration at menu level 0, with its drive
};

inline ConfigRecord config_record;
inline ConfigSource config_source;

inline bool may_add() {
    return config_record.add_level != level_none;
}

inline bool may_download() {
    return config_record.download_level != level_none;
}

// Fills `config_record` and makes the served table's directory the current one. It ends the program
// if the node has no usable record.
void get_config();

// Lifts the inactivity limits while the door works at length and the caller has nothing to type.
class IdleLimitsLifted {
public:
    IdleLimitsLifted();
    ~IdleLimitsLifted();
    IdleLimitsLifted(const IdleLimitsLifted&) = delete;
    IdleLimitsLifted& operator=(const IdleLimitsLifted&) = delete;
};

}  // namespace door
