#include "door/app/entry/addrec.h"

#include "door/app/entry/field_walk.h"
#include "door/app/entry/owner.h"
#include "door/app/entry/profile.h"
#include "door/app/files/report.h"
#include "door/app/startup/config.h"

namespace door {
namespace {

bool caller_may_add(dbase::table_handle table) {
    return config_record.add_level != add_one_per_caller || find_by_owner(table, is_caller) == 0;
}

void refuse_second_record() {
    print_line_in(Colour::red, Prompt::has_record);
    print_line_in(Colour::white, Prompt::one_record_each);
}

bool enter_record(dbase::table_handle table, dbase::record_number& record, dbase::put_mode mode) {
    load_saved_answers();
    dbase::drblank(table);
    Walk walk{.table = table};
    if (!walk_fields(walk)) return false;

    write_walked_record(walk, record, mode,
                        "Putting Record during addrec() function for MAIN .DBF");
    if (config_record.print_processing) {
        print_rec(table, record, config_record.report_format, ReportMode::print_processing);
    }
    return true;
}

}  // namespace

bool addrec(dbase::table_handle table, dbase::record_number& record, dbase::put_mode mode) {
    run_default_profile();
    bool written = false;
    if (mode == dbase::put_mode::rewrite || caller_may_add(table)) {
        written = enter_record(table, record, mode);
    } else {
        refuse_second_record();
    }
    press_any_key();
    return written;
}

}  // namespace door
