// ZORNAL, the sysop's table manager: creates, inspects, edits, searches and packs one dBASE table.

#include <cstdlib>

#include "dbase/table.h"
#include "manager/command_loop.h"
#include "manager/header_report.h"
#include "manager/screen.h"
#include "manager/startup.h"
#include "platform/dos/system.h"

namespace {

constexpr int max_open_files = 20;

}  // namespace

int main(int argc, char* argv[]) {
    dos::boot(pc::Role::utility);
    dbase::init(max_open_files, 0);
    std::atexit(dbase::dexit);
    std::atexit(manager::newline_normal);

    manager::show_banner();
    if (argc > 1) {
        manager::start_with_table(argv[1]);
    } else {
        manager::start_without_table();
    }
    manager::report_header();
    manager::command_loop();
}
