/*
 * Collects file names from the fields whose link entry has FILENAM and uses them in two ways. For
 * one record, make_attach_list writes the paths of the files it finds to the node's list and
 * returns how many it wrote. For the whole table, NamesInRecords gathers sorted hashes once, in
 * its constructor, and contains then searches them without reading the table again.
 */
#include "door/app/files/attach_list.h"

#include <algorithm>
#include <functional>

#include "door/app/entry/link_table.h"
#include "door/app/entry/owner.h"
#include "door/app/entry/records.h"
#include "door/app/files/file_names.h"
#include "door/app/files/table_description.h"
#include "door/app/files/work_directory.h"
#include "door/app/startup/config.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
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

bool is_in_attachment_directory(const std::string& name) {
    // A bare name equals its own file part; one with a directory before it does not, and is then
    // used as the full path.
    return dos::split_path(name).file_name() == name;
}

std::string attachment_path(const std::string& name) {
    return is_in_attachment_directory(name) ? attach_path(name) : name;
}

// Of the name as a directory holds it.
std::size_t fingerprint(std::string_view name) {
    // Names from records and names looked up must both pass through here, or two spellings of one
    // file would give different hashes.
    return std::hash<std::string>{}(stored_name(name));
}

// With a handle of its own: the other may hold a record that is being filled.
std::vector<std::size_t> fingerprints_of_records(dbase::table_handle table) {
    const TableLayout layout =
        read_layout(table, {.field_info = "Getting Field Info. of attachments",
                            .record_info = "Getting Record Info. of attachments",
                            .record_count = "Getting Total Records of attachments"});
    std::vector<std::size_t> fingerprints;
    // Records count from 1 up to and including the total, fields from 0. A record that can't be
    // read is skipped, and its names are then missing from the result.
    for (dbase::record_number record = 1; record <= layout.record_count; ++record) {
        if (!read_record(table, record, "Getting Record for the names of attachments")) continue;
        for (dbase::field_number field = 0; field < std::ssize(layout.fields); ++field) {
            const std::string name = attachment_name(table, field);
            if (!name.empty() && is_in_attachment_directory(name)) {
                fingerprints.push_back(fingerprint(name));
            }
        }
    }
    // The binary search in contains needs this order. Duplicates may stay, as they don't change
    // its answer.
    std::ranges::sort(fingerprints);
    return fingerprints;
}

}  // namespace

std::string attach_list_file() {
    return dos::format("NODE%d.LST", config_source.node_number);
}

int make_attach_list(dbase::table_handle table, dbase::record_number record) {
    const int field_count = dbf4(table).record_info.field_count;
    read_record(table, record, "Getting Record during make_attach_list()");
    // Judges the record just read into the table's buffer, so the read must come first. A refusal
    // gives 0 and leaves any earlier list file as it was, so callers must go by the count.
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
            // Fields are logged from 1: field 0 appears as Field#1.
            append_to_error_log(
                dos::format("\n* File Attachment %s from REC#%ld - Field#%d NOT FOUND in %s", name,
                            record, field + 1, config_record.ATTACHPATH));
        } else if (list.write(path + '\n')) {
            // Counts written lines only, so a result above 0 means that the list names at least
            // one file.
            ++count;
        }
    }
    return count;
}

NamesInRecords::NamesInRecords() {
    dbase::table_handle table = dbase::table_handle::none;
    // If the table can't be opened, the fingerprints stay empty and contains answers false for
    // every name.
    if (!checked(dbase::dopen(table, config_record.DBFNAME, shared_read),
                 "Opening .DBF for the names of its attachments")) {
        return;
    }
    fingerprints_ = fingerprints_of_records(table);
    checked(dbase::dclose(table), "Closing .DBF after the names of its attachments");
}

bool NamesInRecords::contains(std::string_view name) const {
    return std::ranges::binary_search(fingerprints_, fingerprint(name));
}

}  // namespace door
