/*
 * Runs one record through admission, questions and storage. addrec settles the default profile
 * first, then has enter_record blank the buffer, walk the fields and write what was gathered; a
 * walk that the caller quits writes nothing.
 */
#include "door/app/entry/addrec.h"

#include "door/app/entry/field_walk.h"
#include "door/app/entry/owner.h"
#include "door/app/entry/profile.h"
#include "door/app/files/report.h"
#include "door/app/startup/config.h"

namespace door {
namespace {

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
    // A rewrite adds no record, so the limit per caller does not apply. admit_new_record does its
    // own waiting for a key.
    if (mode == dbase::put_mode::append && !admit_new_record()) return false;
    const bool written = enter_record(table, record, mode);
    press_any_key();
    return written;
}

bool admit_new_record() {
    if (config_record.add_level != add_one_per_caller) return true;
    // 0 means that no record has this owner.
    if (find_by_owner(served_table.main_table_handle, is_caller) == 0) return true;
    print_line_in(Colour::red, Prompt::has_record);
    print_line_in(Colour::white, Prompt::one_record_each);
    press_any_key();
    return false;
}

}  // namespace door
