/*
 * Loads the linkage table that belongs to the served table into link_table, one slot for each
 * field number, and answers questions about labels and profile use from there. The table is open
 * only while load_link_table runs, so the other functions work on the copy in memory and are of
 * use only after it.
 */
#include "door/app/entry/link_table.h"

#include <algorithm>

#include "door/app/files/table_description.h"
#include "door/app/startup/error_log.h"
#include "door/app/startup/served_table.h"
#include "door/app/startup/settings_table.h"
#include "door/app/startup/startup_list.h"

namespace door {
namespace {

constexpr std::size_t label_width = 20;
constexpr std::size_t keyword_width = 7;
constexpr std::size_t spare_text_width = 10;

// Only the exact letters S, O and D count; a blank or any other letter, lower case included, gives
// never.
Repeat repeat_of(char letter) {
    for (const Repeat repeat : {Repeat::saved, Repeat::optional, Repeat::by_default}) {
        if (letter == static_cast<char>(repeat)) return repeat;
    }
    return Repeat::never;
}

// A record that is deleted still counts, or every later one would describe the wrong field.
link_record read_link_record(dbase::table_handle table, dbase::record_number record) {
    // A failed read is reported, but loading goes on with the next records.
    last_result = dbase::drget(table, record);
    if (last_result != dbase::status_ok) error_report("Getting Record from Linkage .DBF");

    // The reader hands out one column after another, and a braced list is evaluated from left to
    // right. The initialisers must therefore stay in the order of the table's columns.
    FieldReader fields(table);
    return {
        .prompt_label = fields.text(label_width),
        .keyword = dos::to_upper(fields.text(keyword_width)),
        .repeat_flag = repeat_of(fields.letter_or(' ')),
        .choice_name = dos::to_upper(fields.text()),
        .FLD = fields.number(),
        .IDX = fields.number(),
        .next_field = fields.number(),
        .link_spare_text_1 = fields.get_link_field().substr(0, spare_text_width),
        .link_spare_text_2 = fields.get_link_field().substr(0, spare_text_width),
        .link_spare_number = fields.number(),
    };
}

}  // namespace

void load_link_table() {
    const dbase::table_handle table =
        open_or_exit(companion_name("L.DBF"), shared_update, "Linkage .DBF file won't OPEN");
    list_line(Prompt::link_opened);
    list_layout(table, {Prompt::link_fields_read, "Field info on Linkage .DBF"},
                {Prompt::link_layout_read, "Record info on Linkage .DBF"});

    dbase::record_number record_count = 0;
    dbase::dsize(table, record_count);
    dbase::dset_status(dbase::status_ok);

    dbase::record_number record = 0;
    // Every slot is written, so nothing stays from a table served before. With 12 records, slots 0
    // to 11 take records 1 to 12 and the rest become blank links.
    for (link_record& link : link_table) {
        link = ++record <= record_count ? read_link_record(table, record) : link_record{};
    }
    dbase::dclose(table);
}

bool links_use_profile() {
    // DEFAULT needs the profile table even where the repeat flag is never, since its value comes
    // from the DEFAULT SETTINGS record.
    return std::ranges::any_of(link_table, [](const link_record& link) {
        return link.repeat_flag != Repeat::never || link.has("DEFAULT");
    });
}

// The result is a view into the link table or into info, so it must not be kept after either
// changes.
std::string_view field_label(dbase::field_number field, const dbase::field_info& info) {
    const std::string& label = link_table.at(static_cast<std::size_t>(field)).prompt_label;
    return dos::trim_right(label.empty() ? info.name : label);
}

int max_label_width(dbase::table_handle table) {
    std::size_t width = 0;
    dbase::field_number field = 0;
    for (const dbase::field_info& info : dbf4(table).fields) {
        // The field number runs along with the table's own field list; a table without fields
        // gives 0.
        width = std::max(width, field_label(field++, info).size());
    }
    return static_cast<int>(width);
}

}  // namespace door
