#include "door/app/startup/config.h"

#include <cstdlib>

#include "door/app/files/file_names.h"
#include "door/app/screen/output.h"
#include "door/app/startup/chain_txt.h"
#include "door/app/startup/config_menu.h"
#include "door/app/startup/environment.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
#include "door/app/startup/settings_table.h"
#include "door/app/startup/startup_list.h"
#include "door/runtime/ansi.h"
#include "door/runtime/door_state.h"
#include "door/runtime/timer_watch.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"

namespace door {
namespace {

constexpr std::size_t title_width = 12;
constexpr std::size_t bbs_type_width = 10;
constexpr std::size_t spare_text_width = 9;

constexpr int default_max_tries = 5;
constexpr int download_reports_only = 1;
constexpr int longest_idle_minutes = 255;

void apply_idle_limits() {
    set_inactivity_minutes(config_record.idle_warn_minutes, config_record.idle_limit_minutes);
}

// Goes to where the file is, and takes the drive and the directory off its name. Where that fails
// the name stays whole, so that no namesake in this directory is opened in its place. The root
// keeps its backslash: without it C:\KALDRO.DBF would be looked for in the current directory of C:.
void enter_directory_of(std::string& path) {
    const dos::PathParts parts = dos::split_path(path);
    std::string directory(dos::trim_right_char(parts.directory, '\\'));
    if (directory.empty() && !parts.directory.empty()) directory = "\\";
    const std::string place = parts.drive + directory;
    if (place.empty() || dos::change_directory(place)) path = parts.file_name();
}

dbase::table_handle open_config_table() {
    std::string& name = config_source.config_file_name;
    if (dos::split_path(name).extension.empty()) name += ".DBF";
    enter_directory_of(name);
    if (!find_file(name)) show_usage();
    return open_or_exit(name, shared_read,
                        "I couldn't OPEN the configuration .DBF, can't continue...");
}

void set_local_attribute(pc::video::Attribute attribute) {
    ansi_context.ansi_attr = attribute;
    dos::console::set_attribute(attribute);
}

void show_banner() {
    dos::console::write("\r\n");
    set_local_attribute(pc::video::attribute(pc::video::white, pc::video::blue));
    dos::console::write(door_state.program_title);
    set_local_attribute(pc::video::plain);
}

void find_node_record(dbase::table_handle table) {
    list_line("%s%d%s", prompt(Prompt::node_before), config_source.node_number,
              prompt(Prompt::node_after));
    list_line(Prompt::config_opened);
    list_layout(table, {Prompt::config_fields_read, "Getting Field Info. during get_config()"},
                {Prompt::config_layout_read, "Getting Record Info. during get_config()"});

    // A deleted record is no better than none.
    last_result = dbase::drget(table, config_source.node_number);
    if (last_result != dbase::status_ok) {
        error_report("I couldn't READ a Record in CONFIGURATION .DBF for THIS NODE!");
        dos::console::alert(
            dos::format("\r\n\r\n%s%s", list_bullet, prompt(Prompt::no_node_record)));
        std::exit(last_result);
    }
    list_line(Prompt::node_record_found);
}

void require(bool found, std::string_view complaint) {
    checked(found ? 0 : result_not_found, complaint);
}

// Fields 1 to 3.
void read_table_fields(FieldReader& fields) {
    config_record.DBFNAME = dos::to_upper(fields.text());
    if (config_record.DBFNAME.empty() && !config_source.table_from_command_line) {
        error_report("Configuration .DBF Field #1 DBFNAME is a REQUIRED FIELD!");
        std::exit(EXIT_FAILURE);
    }
    config_record.table_title = fields.text(title_width);
    config_record.owner_field = fields.number();
}

void require_door_file(std::string_view path) {
    require(find_file(path),
            dos::format("Your DOOR FILE %s is missing!", config_record.DOORSYSPATH));
}

// Fields 4 to 11.
void read_line_fields(FieldReader& fields) {
    config_record.port_option = fields.text();
    config_record.local_sound = fields.flag();
    door_state.local_sound_off = !config_record.local_sound;
    config_record.idle_warn_minutes = fields.number();
    config_record.idle_limit_minutes = fields.number();
    apply_idle_limits();
    config_record.bbs_type = dos::to_upper(fields.text(bbs_type_width));
    config_record.DOORSYSPATH = dos::to_upper(fields.text());
    if (!door_file_is_chain_txt()) require_door_file(config_record.DOORSYSPATH);
    config_record.digiboard = fields.flag();
    config_record.fossil = fields.flag();
}

// Fields 12 to 24.
void read_file_fields(FieldReader& fields) {
    config_record.attachments = fields.flag();
    config_record.WORKPATH = fields.text_or(dos::format("NODE%d", config_source.node_number));
    config_record.ATTACHPATH = fields.text_or("ATTACH");
    config_record.welcome_screen = fields.text_or("WELCOME");
    config_record.menu_screen = fields.text_or("MAINMENU");
    config_record.default_screen = fields.text_or("DEFAULT");
    config_record.jobnum_file = fields.text();
    config_record.print_processing = fields.flag();
    config_record.report_out = fields.text_or("REPORT");
    if (dos::contains(config_record.report_out, ".")) config_record.report_out = "REPORT";
    config_record.report_format = fields.text();
    config_record.packer = fields.letter_or('\0');
    config_record.error_log = fields.text_or(default_error_log);
    config_record.spare_text = fields.text(spare_text_width);
}

// Fields 25 to 31.
void read_caller_fields(FieldReader& fields) {
    config_record.max_tries = fields.number();
    if (config_record.max_tries < 1) config_record.max_tries = default_max_tries;
    config_record.screen_kind = fields.letter_or('D');
    // An edit or view level that is no whole number, as X, 1X or 1.5, is a slip of the sysop's,
    // which grants no more than a blank field would: the caller edits and sees his own records. The
    // right to add or to download is refused by a level that holds no number, as by 0, and never
    // granted on a guess.
    config_record.download_level = fields.number_or(download_reports_only);
    config_record.add_level = fields.number_or(add_many);
    config_record.edit_level = fields.whole_number_or(edit_own_records);
    config_record.view_level = fields.whole_number_or(view_own_records);
    config_record.spare_number = fields.number();
}

void read_node_record(dbase::table_handle table) {
    FieldReader fields(table);
    read_table_fields(fields);
    read_line_fields(fields);
    read_file_fields(fields);
    read_caller_fields(fields);
}

// Both drivers count their ports from 0, but for a FOSSIL the runtime takes the 1 off itself.
void name_port_driver() {
    std::string& option = config_record.port_option;
    if (config_record.digiboard) {
        option = dos::format("PORT:D:%d", dos::text_to_long(option) - 1);
    } else if (config_record.fossil) {
        option = "PORT:F:" + option;
    }
}

// Another node may make it between the look and the try.
bool find_or_make_directory(std::string_view path) {
    return find_dir(path) || dos::make_directory(path) || find_dir(path);
}

// chain.txt is read from the first served table's directory, once. Later configurations may name
// it too, as the manual has them do, without having one beside them.
void require_chain_txt() {
    if (door_file_is_chain_txt() && !output_state.call_started) require_door_file(chain_txt_name);
}

// In the served table's directory, where the names are used.
void prepare_table_directory() {
    require_chain_txt();
    require(find_or_make_directory(config_record.WORKPATH),
            "I can't find or create WORKPATH in CONFIG .DBF.");
    require(find_or_make_directory(config_record.ATTACHPATH),
            "I can't find or create ATTACHPATH in CONFIG .DBF.");

    if (config_record.report_format.empty() || find_file(config_record.report_format)) return;
    require(false, "CAN NOT find Print Processing REPORT FORMAT file as specified in CONFIG!");
    config_record.report_format.clear();
}

}  // namespace

void get_config() {
    const dbase::table_handle table = open_config_table();
    show_banner();
    list_environment();
    find_node_record(table);
    read_node_record(table);
    dbase::dclose(table);
    name_port_driver();

    list_line("%s %s%s", prompt(Prompt::config_loaded_before), config_source.config_file_name,
              prompt(Prompt::config_loaded_after));
    list_line("%s %s", prompt(Prompt::board_type), config_record.bbs_type);

    if (config_menu.menu_level == 0) config_source.home_directory = dos::current_directory();
    enter_directory_of(config_record.DBFNAME);
    prepare_table_directory();
}

IdleLimitsLifted::IdleLimitsLifted() {
    set_inactivity_minutes(longest_idle_minutes, longest_idle_minutes);
}

IdleLimitsLifted::~IdleLimitsLifted() {
    apply_idle_limits();
}

}  // namespace door
