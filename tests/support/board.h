// A small board in a scratch directory: prompts, a door file, a configuration and a served table.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/program.h"
#include "tests/support/scratch.h"
#include "tests/support/tables.h"

namespace test {

// Who the board says is calling.
struct Caller {
    std::string name = "JOHN SMITH";
    std::string city = "OSLO";
    std::string protocol = "Z";
    int port = 1;  // 0: the sysop, at the keyboard
    int minutes_left = 60;
    int page_length = 23;
    bool ansi = true;
};

std::string door_sys(const Caller& caller);

// A record of a link table.
struct Link {
    std::string label = {};
    std::string keyword = {};
    std::string repeat = {};
    std::string choice = {};
    int fld = 0;
    int idx = 0;
    int next_field = 0;
};

// Configuration fields, by the names that the door gives them: {{"view_level", "2"}}.
using Settings = std::map<std::string, std::string>;

// It starts with JOHN SMITH in DOOR.SYS and a KALDRO.DBF that serves ORDERS.DBF, whose first field
// is the owner, with every right but without attachments or reports.
class Board : public Scratch {
public:
    Board();

    // Changes some settings of KALDRO.DBF, the same for every node.
    void configure(const Settings& changes, int nodes = 2);

    // A further configuration, which differs from that one as given.
    void write_configuration(std::string_view name, Settings changes, int nodes = 2) const;

    // Writes the table and its link table.
    void serve(const std::vector<Field>& fields, const Rows& rows = {},
               const std::vector<Link>& links = {}, const std::string& name = "ORDERS") const;

    void log_on(const Caller& caller) const { write("DOOR.SYS", door_sys(caller)); }

    // How the board starts the door for a node.
    Launch door(Line line = Line::socket, Console console = Console::none, int node = 1) const;

    Rows records(std::string_view name = "ORDERS.DBF") const { return read_table(path(name)); }
    std::string error_log() const { return exists("ERROR.LOG") ? read("ERROR.LOG") : ""; }

private:
    Settings settings_;
};

// An extended key, as a caller's terminal sends it in doorway mode.
inline std::string doorway_key(int scan_code) {
    return {'\0', static_cast<char>(scan_code)};
}

}  // namespace test
