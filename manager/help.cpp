/*
 * Shows one fixed page of key descriptions and waits for a key, so that the page stays up until it
 * has been read.
 */
#include "manager/help.h"

#include <string_view>

#include "manager/screen.h"
#include "platform/dos/console.h"

namespace manager {
namespace {

struct HelpLine {
    std::string_view keys;
    std::string_view meaning;
};

// Shown in this order and without paging, so the whole table has to fit on one screen along with
// the title and the prompt. The entries are text alone: changing one changes no key.
constexpr HelpLine help_lines[] = {
    {"B  Enter", "Switch between the browse view and the record view"},
    {"number  Enter", "Browse view: show that record.  Record view: edit that field"},
    {"N  P", "Next or previous record; a page of them in the browse view"},
    {"+  -", "Next or previous page of fields; a column in the browse view"},
    {"PgDn  PgUp", "Next or previous page"},
    {"Arrows", "Browse view: move by one record or one column"},
    {"Home  End", "Browse view: the first or the last records"},
    {"Ctrl-Right/Left", "Browse view: the next columns, or back to the first"},
    {"J  G", "Jump to a record, go to a field"},
    {"S", "Search; S again finds the next hit"},
    {"M", "Show a whole memo"},
    {"A  E", "Add a record, enter the current record again"},
    {"D  U", "Mark the current record deleted, undelete it"},
    {"C", "Clean: remove deleted records and unused memos, then quit"},
    {"I", "Show or hide field types and lengths in the record view"},
    {"L", "Set the number of lines per screen"},
    {"H", "This screen"},
    {"Q", "Leave search mode, or quit"},
};

}  // namespace

void help_command() {
    dos::console::clear();
    print(Ink::label, "\nZORNAL - Keys");
    print_full_rule();
    for (const HelpLine& line : help_lines) {
        // The column is two wider than its longest entry, the 15 characters of "Ctrl-Right/Left",
        // so the meanings line up. A longer entry would push its own meaning to the right.
        print(Ink::normal, "%-17s", line.keys);
        print(Ink::value, "%s\n", line.meaning);
    }
    ask_key("\n*** Press Any Key to Continue ***");
}

}  // namespace manager
