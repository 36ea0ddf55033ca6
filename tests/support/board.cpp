/*
 * Builds the directory in which a test runs the door: prompts, the caller's door file, the
 * configuration table and the served tables. The constructor leaves a board that is ready to use,
 * and a test then changes what it needs. Settings are gathered in settings_ and written out as a
 * whole table each time, so a change through configure lasts, while one given to
 * write_configuration holds for that file alone. At the end door() describes how to launch the
 * program on this directory.
 */
#include "tests/support/board.h"

#include <stdexcept>

namespace test {
namespace {

// The order is what ties a setting to its column, since the table names its columns F1 to F31 and
// not by these words. A name put in or moved shifts the columns behind it.
const std::vector<std::string> setting_names = {"DBFNAME",
                                                "table_title",
                                                "owner_field",
                                                "port_option",
                                                "local_sound",
                                                "idle_warn_minutes",
                                                "idle_limit_minutes",
                                                "bbs_type",
                                                "DOORSYSPATH",
                                                "digiboard",
                                                "fossil",
                                                "attachments",
                                                "WORKPATH",
                                                "ATTACHPATH",
                                                "welcome_screen",
                                                "menu_screen",
                                                "default_screen",
                                                "jobnum_file",
                                                "print_processing",
                                                "report_out",
                                                "report_format",
                                                "packer",
                                                "error_log",
                                                "spare_text",
                                                "max_tries",
                                                "screen_kind",
                                                "download_level",
                                                "add_level",
                                                "edit_level",
                                                "view_level",
                                                "spare_number"};

// Each setting is a text column of this width, numbers too, so a test can store "1X" or " 3" where
// the door expects a number.
constexpr int setting_width = 100;
constexpr int door_sys_lines = 52;

// The order must match the values that serve() puts into a row.
const std::vector<Field> link_fields = {
    {"LABEL", 'C', 20}, {"KEYWORD", 'C', 7}, {"REPEAT", 'C', 1}, {"CHOICE", 'C', 49},
    {"FLD", 'N', 3},    {"IDX", 'N', 3},     {"NEXT", 'N', 4},   {"SPARE1"},
    {"SPARE2"},         {"SPARE3", 'N', 3}};

}  // namespace

// Gives the text of a DOOR.SYS for this caller. A value is known by its line number there, so
// lines without one have to be written as well.
std::string door_sys(const Caller& caller) {
    std::map<int, std::string> lines = {{1, "COM" + std::to_string(caller.port) + ":"},
                                        {2, "9600"},
                                        {4, "1"},
                                        {5, "19200"},
                                        {6, "Y"},
                                        {10, caller.name},
                                        {11, caller.city},
                                        {12, "555-0100"},
                                        {13, "(555) 0199"},
                                        {15, "50"},
                                        {17, "06-15-95"},
                                        {19, std::to_string(caller.minutes_left)},
                                        {20, caller.ansi ? "GR" : "NG"},
                                        {21, std::to_string(caller.page_length)},
                                        {26, "7"},
                                        {27, caller.protocol},
                                        {28, "3"},
                                        {38, "Y"},
                                        {43, "06-14-95"}};
    std::string text;
    for (int line = 1; line <= door_sys_lines; ++line) text += lines[line] + "\r\n";
    return text;
}

Board::Board() {
    // copy_file throws if the source is missing or the target already exists, so a board without
    // prompts is never handed to a test.
    std::filesystem::copy_file(SOURCE_DIR "/board/PROMPTS.DAT", path("PROMPTS.DAT"));
    log_on({});
    // These values are the base for later calls: configure({}, 4) still has them and writes four
    // records in place of one.
    configure({{"DBFNAME", "ORDERS.DBF"},
               {"table_title", "Orders"},
               {"owner_field", "1"},
               {"idle_warn_minutes", "4"},
               {"idle_limit_minutes", "5"},
               {"DOORSYSPATH", "DOOR.SYS"},
               {"download_level", "7"},
               {"add_level", "1"},
               {"edit_level", "1"},
               {"view_level", "1"}});
}

void Board::configure(const Settings& changes, int nodes) {
    for (const auto& [name, value] : changes) settings_[name] = value;
    // The changes are already in settings_, so none are passed on here.
    write_configuration("KALDRO.DBF", {}, nodes);
}

void Board::write_configuration(std::string_view name, Settings changes, int nodes) const {
    // insert leaves keys that are present, so a value in changes wins over the board's own. As
    // changes is a copy, settings_ stays as it was.
    changes.insert(settings_.begin(), settings_.end());
    std::vector<Field> fields;
    Row record;
    for (const std::string& setting : setting_names) {
        fields.push_back({"F" + std::to_string(fields.size() + 1), 'C', setting_width});
        // The lookup also adds a known setting that nobody has set, with an empty text, which
        // becomes a blank column.
        record.push_back(changes[setting]);
    }
    // After the loop the map holds each known name, so a larger size means a name that is not in
    // the list: "max_trys" would make 32 against 31. The check must follow the loop, and it throws
    // before a table is written.
    if (changes.size() != setting_names.size()) throw std::runtime_error("an unknown setting");
    // Every node gets the same record, and node 4 needs at least four of them.
    write_table(path(name), fields, Rows(static_cast<std::size_t>(nodes), record));
}

void Board::serve(const std::vector<Field>& fields, const Rows& rows,
                  const std::vector<Link>& links, const std::string& name) const {
    Rows link_rows;
    for (const Link& link : links) {
        // Seven values go into a table of ten columns. The three spare ones at the end are not
        // given.
        link_rows.push_back({link.label, link.keyword, link.repeat, link.choice,
                             std::to_string(link.fld), std::to_string(link.idx),
                             std::to_string(link.next_field)});
    }
    // The link table takes the name of the served table and an L, the name under which the door
    // looks for it: ORDERS.DBF goes with ORDERSL.DBF.
    write_table(path(name + ".DBF"), fields, rows);
    write_table(path(name + "L.DBF"), link_fields, link_rows);
}

Launch Board::door(Line line, Console console, int node) const {
    // The configuration is named without a path, so it is found through the working directory,
    // which has to be the board's.
    return {.command = {BUILD_DIR "/bin/KIVVEX", "KALDRO", std::to_string(node)},
            .directory = path(),
            .console = console,
            .line = line};
}

}  // namespace test
