#include "door/app/files/attach_list.h"

#include "door/app/entry/link_table.h"
#include "door/app/entry/owner.h"
#include "door/app/entry/records.h"
#include "door/app/files/file_names.h"
#include "door/app/files/table_description.h"
#include "door/app/files/work_directory.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/file.h"
#include "platform/dos/format.h"
#include "platform/dos/path.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// Empty when the field names no file.
std::string attachment_name(dbase::table_handle table, dbase::field_number field) {
    if (!link_table[field].has("FILENAM")) return {};
    return dos::to_upper(read_field(table, field, "Getting Field during make_attach_list()"));
}

std::string attachment_path(const std::string& name) {
    return dos::split_path(name).file_name() == name ? attach_path(name) : name;
}

}  // namespace

std::string attach_list_file() {
    return dos::format("NODE%d.LST", config_source.node_number);
}

int make_attach_list(dbase::table_handle table, dbase::record_number record) {
    const int field_count = dbf4(table).record_info.field_count;
    read_record(table, record, "Getting Record during make_attach_list()");
    if (!caller_may_view_record(table)) return 0;

    dos::File list(attach_list_file(),
                   {.access = dos::Access::write, .creation = dos::Creation::always, .text = true});
    if (!list) return 0;

    int count = 0;
    for (dbase::field_number field = 0; field < field_count; ++field) {
        const std::string name = attachment_name(table, field);
        if (name.empty()) continue;

        const std::string path = attachment_path(name);
        if (!find_file(path)) {
            append_to_error_log(
                dos::format("\n* File Attachment %s from REC#%ld - Field#%d NOT FOUND in %s", name,
                            record, field + 1, config_record.ATTACHPATH));
        } else if (list.write(path + '\n')) {
            ++count;
        }
    }
    return count;
}

}  // namespace door
