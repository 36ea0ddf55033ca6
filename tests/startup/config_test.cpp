// Reading a node's record of the configuration table, field by field.
#include "door/app/startup/config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "dbase/table.h"
#include "door/runtime/door_state.h"
#include "platform/dos/path.h"
#include "platform/dos/system.h"
#include "tests/support/board.h"

namespace {

using namespace door;

// One row of the table below: the settings to change, a function that reads the resulting member
// back as text, and that text. It has to be a function because the table is built before
// get_config has filled the record.
struct FieldCase {
    test::Settings settings;
    std::function<std::string()> member;
    std::string expected;
};

// A flag shows as "0" or "1" here.
std::string number(const int& member) {
    return std::to_string(member);
}

// The members shown as texts, so that one table holds them all.
const auto max_tries = [] { return number(config_record.max_tries); };
const auto download_level = [] { return number(config_record.download_level); };
const auto add_level = [] { return number(config_record.add_level); };
const auto edit_level = [] { return number(config_record.edit_level); };
const auto view_level = [] { return number(config_record.view_level); };
const auto port_option = [] { return config_record.port_option; };
const auto report_out = [] { return config_record.report_out; };
// The sense is turned round: the setting says whether sound is on, the member whether it is off,
// so "N" gives "1". It also lies in door_state and not in config_record.
const auto sounds_off = [] { return number(door_state.local_sound_off); };
const auto fossil = [] { return number(config_record.fossil); };
const auto screen_kind = [] { return std::string(1, config_record.screen_kind); };

// A max_tries below 1 falls back to 5. A level of 0 is a real value, so just a blank gives the
// default, 1 for add and download and 2 for edit and view. The fossil flag is on when a Y stands
// anywhere in its text: "okay" counts, "T" does not. Digiboard wins over fossil and counts its
// ports from 0, so port 2 becomes PORT:D:1, while fossil keeps the 2. Long texts are cut: bbs_type
// to 10 characters, table_title to 12.
const FieldCase field_cases[] = {
    {{{"max_tries", ""}}, max_tries, "5"},
    {{{"max_tries", "0"}}, max_tries, "5"},
    {{{"max_tries", "-3"}}, max_tries, "5"},
    {{{"max_tries", " 3"}}, max_tries, "3"},
    {{{"download_level", ""}}, download_level, "1"},
    {{{"download_level", "0"}}, download_level, "0"},
    {{{"add_level", ""}}, add_level, "1"},
    {{{"add_level", "0"}}, add_level, "0"},
    {{{"edit_level", ""}}, edit_level, "2"},
    {{{"edit_level", "0"}}, edit_level, "0"},
    {{{"view_level", ""}}, view_level, "2"},
    {{{"view_level", "0"}}, view_level, "0"},
    {{{"view_level", "1"}}, view_level, "1"},
    // An edit or view level that is no whole number means the caller's own records, as a blank
    // does.
    {{{"edit_level", "1X"}}, edit_level, "2"},
    {{{"edit_level", "1.5"}}, edit_level, "2"},
    {{{"edit_level", "X"}}, edit_level, "2"},
    {{{"edit_level", " 1"}}, edit_level, "1"},
    {{{"edit_level", "1 "}}, edit_level, "1"},
    {{{"edit_level", "65537"}}, edit_level, "2"},  // no 16 bits make 1 of it
    {{{"view_level", "0X"}}, view_level, "2"},
    {{{"view_level", "1X"}}, view_level, "2"},
    {{{"view_level", "1 2"}}, view_level, "2"},
    {{{"view_level", " 1 "}}, view_level, "1"},
    {{{"view_level", "65536"}}, view_level, "2"},
    // The add and download levels grant nothing by a letter, and read a number as it begins.
    {{{"add_level", "N"}}, add_level, "0"},
    {{{"add_level", "1X"}}, add_level, "1"},
    {{{"download_level", "Y"}}, download_level, "0"},
    {{{"digiboard", "Yes"}, {"port_option", "2"}}, port_option, "PORT:D:1"},
    {{{"fossil", "y"}, {"port_option", "2"}}, port_option, "PORT:F:2"},
    {{{"fossil", "y"}, {"digiboard", "ANY"}, {"port_option", "2"}}, port_option, "PORT:D:1"},
    {{{"port_option", "PORT:3F8:4"}}, port_option, "PORT:3F8:4"},
    {{{"fossil", "T"}}, fossil, "0"},
    {{{"fossil", "okay"}}, fossil, "1"},
    {{{"local_sound", "N"}}, sounds_off, "1"},
    {{{"local_sound", "YES"}}, sounds_off, "0"},
    {{{"report_out", "REPORT.TXT"}}, report_out, "REPORT"},
    {{{"report_out", ""}}, report_out, "REPORT"},
    {{{"report_out", "JOBS"}}, report_out, "JOBS"},
    {{{"screen_kind", ""}}, screen_kind, "D"},
    {{{"screen_kind", "rip"}}, screen_kind, "R"},
    {{{"packer", "z"}}, [] { return std::string(1, config_record.packer); }, "Z"},
    {{{"WORKPATH", ""}}, [] { return config_record.WORKPATH; }, "NODE4"},
    {{{"ATTACHPATH", ""}}, [] { return config_record.ATTACHPATH; }, "ATTACH"},
    {{{"welcome_screen", ""}}, [] { return config_record.welcome_screen; }, "WELCOME"},
    {{{"menu_screen", ""}}, [] { return config_record.menu_screen; }, "MAINMENU"},
    {{{"default_screen", ""}}, [] { return config_record.default_screen; }, "DEFAULT"},
    {{{"error_log", ""}}, [] { return config_record.error_log; }, "ERROR.LOG"},
    {{{"bbs_type", "pcboard 15e"}}, [] { return config_record.bbs_type; }, "PCBOARD 15"},
    {{{"DOORSYSPATH", "door.sys"}}, [] { return config_record.DOORSYSPATH; }, "DOOR.SYS"},
    {{{"table_title", "Orders of the whole year"}},
     [] { return config_record.table_title; },
     "Orders of th"},
    {{{"owner_field", " 3rd"}}, [] { return number(config_record.owner_field); }, "3"},
    {{{"DBFNAME", "orders.dbf"}}, [] { return config_record.DBFNAME; }, "ORDERS.DBF"},
};

// Serves the table of cases through TEST_P and single tests through TEST_F. The latter have no
// parameter and must not call GetParam. Each test gets a Board of its own, so settings do not
// carry over from one case to the next.
class NodeConfiguration : public testing::TestWithParam<FieldCase> {
protected:
    NodeConfiguration() {
        dos::boot(pc::Role::door);
        dbase::init(20, 0);
        dos::change_directory(board.path().string());
    }

    // As node 4 of a table of four.
    void read_node(const test::Settings& settings) {
        // This writes four equal records, and the door is to read the last. The number 4 also
        // shows up in the default work directory, NODE4.
        board.configure(settings, 4);
        config_source.node_number = 4;
        // The name is given without an extension. get_config completes it and stores it back, so
        // it has to be set again before each read.
        config_source.config_file_name = "KALDRO";
        get_config();
    }

    test::Board board;
};

TEST_P(NodeConfiguration, FieldGetsItsDefaultOrConversion) {
    read_node(GetParam().settings);
    EXPECT_EQ(GetParam().member(), GetParam().expected);
    // Falling back to a default or cutting a value is no error, so nothing may be logged.
    EXPECT_EQ(board.error_log(), "");
}

INSTANTIATE_TEST_SUITE_P(, NodeConfiguration, testing::ValuesIn(field_cases));

TEST_F(NodeConfiguration, DirectoriesAreMadeBesideTheTableAndWhatCannotBeIsReported) {
    board.write("DATA/ORDERS.DBF", "");
    // The table lies in DATA, and relative places in the configuration are meant from there and
    // not from the directory the door was started in. NONE does not exist, so NONE\FILES cannot be
    // made in one step, and JOBS.FMT is not there at all.
    read_node({{"DBFNAME", "data\\orders.dbf"},
               {"ATTACHPATH", "NONE\\FILES"},
               {"report_format", "JOBS.FMT"}});

    // The directory has been split off, and the member keeps the bare name in capitals.
    EXPECT_EQ(config_record.DBFNAME, "ORDERS.DBF");
    EXPECT_EQ(config_source.config_file_name, "KALDRO.DBF");
    // WORKPATH was left blank, so its default NODE4 is created, and beside the table. The error
    // log follows the table as well, which is why it is read from DATA below.
    EXPECT_TRUE(board.exists("DATA/NODE4"));
    EXPECT_FALSE(board.exists("NODE4"));
    // A format file that cannot be found is logged and its name blanked, and the door carries on.
    EXPECT_EQ(config_record.report_format, "");
    const std::string log = board.read("DATA/ERROR.LOG");
    EXPECT_THAT(log,
                testing::HasSubstr("Task : I can't find or create ATTACHPATH in CONFIG .DBF."));
    EXPECT_THAT(log, testing::HasSubstr("Task : CAN NOT find Print Processing REPORT FORMAT file"));
}

TEST_F(NodeConfiguration, DeletedRecordOfTheNodeEndsTheDoorWithTheKitsWarning) {
    board.configure({}, 4);
    std::string table = board.read("KALDRO.DBF");
    // Words in a dBASE header have their low byte first. The casts matter where char is signed: a
    // byte above 127 would otherwise be taken as negative and give a wrong offset.
    const auto word_at = [&](std::size_t offset) {
        return static_cast<unsigned char>(table[offset]) +
               256 * static_cast<unsigned char>(table[offset + 1]);
    };
    // Word 8 of the header is the header's length and word 10 the length of a record, whose first
    // byte is its deletion mark. A record here has 31 fields of 100 bytes and that mark, 3101
    // bytes, so the fourth begins 3 * 3101 = 9303 bytes behind the header.
    table[word_at(8) + 3 * word_at(10)] = '*';
    board.write("KALDRO.DBF", table);

    config_source.node_number = 4;
    config_source.config_file_name = "KALDRO";
    // get_config ends the process, so it runs in a child. What the child changes in memory is
    // lost, but its log is a file, and the parent can read it afterwards.
    EXPECT_EXIT(get_config(), testing::ExitedWithCode(201), "");
    EXPECT_THAT(board.error_log(),
                testing::HasSubstr("Task : I couldn't READ a Record in CONFIGURATION .DBF for THIS "
                                   "NODE!\r\nKIVVEX Error #201"));
}

// A namesake in the current directory must not be taken for a table in the root.
TEST(RootConfiguration, IsReadFromTheRootOfItsDrive) {
    test::Board board;
    board.write_configuration("c/KALDRO.DBF", {{"table_title", "Root"}, {"DBFNAME", "\\ORDERS"}});
    board.write_configuration("c/bbs/KALDRO.DBF", {{"table_title", "Namesake"}});
    // Makes the board's directory c the drive C: of the door. It is set before the boot and before
    // a path with that drive is used.
    setenv("DOS_DRIVE_C", board.path("c").c_str(), 1);
    dos::boot(pc::Role::door);
    dbase::init(20, 0);
    // The current directory holds the namesake, so a lookup that dropped the root from the path
    // would find a table there and show the title "Namesake".
    dos::change_directory("C:\\BBS");

    config_source.config_file_name = "C:\\KALDRO.DBF";
    get_config();
    EXPECT_EQ(config_record.table_title, "Root");
    EXPECT_EQ(config_source.config_file_name, "KALDRO.DBF");
    // The directory part of \ORDERS is the root alone. It must survive the split as a root: if it
    // became empty, NODE1 would be made in the current directory, C:\BBS.
    EXPECT_EQ(config_record.DBFNAME, "ORDERS");
    EXPECT_TRUE(board.exists("c/NODE1"));
    EXPECT_FALSE(board.exists("c/bbs/NODE1"));
}

}  // namespace
