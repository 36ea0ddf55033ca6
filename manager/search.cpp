/*
 * Searches the table one hit at a time and remembers where to go on. Outside search mode a call
 * asks for a new word and starts at record 1; in search mode it resumes at the saved record and
 * field. Records are read into the kit's buffer in turn until a field holds the word, and that
 * record and field become the page. The saved position is then moved past the hit, and search mode
 * stays on while it is within the known record count.
 */
#include "manager/search.h"

#include <algorithm>
#include <optional>
#include <string>

#include "manager/line_editor.h"
#include "manager/number_entry.h"
#include "manager/screen.h"
#include "manager/table.h"
#include "manager/view.h"
#include "platform/dos/console.h"
#include "platform/dos/text.h"
#include "platform/pc/interrupts.h"

namespace manager {
namespace {

constexpr int max_word_length = 30;
constexpr int all_fields = 0;

struct SearchState {
    bool search_mode = false;
    std::string search_word;            // in upper case
    int search_one_field = all_fields;  // from 1

    // Where the search goes on.
    dbase::record_number search_next_record = 1;
    dbase::field_number search_next_field = 0;
};

SearchState search_state;

void ask_for_search() {
    search_state = {};
    const std::string word =
        dos::to_upper(ask_word("\n\nEnter text you wish to search for : ", max_word_length));
    // Fields are compared as they are stored, so a word that reads as a date is replaced by what
    // the parser gives for it.
    search_state.search_word = dbase::parse_any_date(word).value_or(word);

    prompt("\nType Field [#] to search by or [Enter] to Search all fields : ");
    search_state.search_one_field = read_digit_entry(read_key(), field_count());
}

bool holds_word(std::string_view text) {
    return dos::contains_upper(text, search_state.search_word);
}

// Looks at the record in the kit's buffer.
std::optional<dbase::field_number> find_in_record() {
    // Most records do not hold the word anywhere, and need not be taken apart.
    if (!holds_word(table_state.record_info.record)) return std::nullopt;

    const int only = search_state.search_one_field;
    // Fields are typed from 1 and indexed from 0: choosing 3 gives first 2 and end 3, so just
    // index 2 is read.
    const dbase::field_number first =
        only == all_fields ? search_state.search_next_field : only - 1;
    const dbase::field_number end = only == all_fields ? field_count() : only;
    for (dbase::field_number field = first; field < end; ++field) {
        if (holds_word(read_field(field))) return field;
    }
    // The word was in the record, but in a field that was passed over or across the border of two
    // fields.
    return std::nullopt;
}

bool records_remain() {
    return search_state.search_next_record <= table_state.table_record_count;
}

void go_on_with_next_record() {
    ++search_state.search_next_record;
    search_state.search_next_field = 0;
}

void show_hit(dbase::field_number field) {
    view_state.current_record = search_state.search_next_record;
    start_page_at(field);
    if (search_state.search_one_field == all_fields && field + 1 < field_count()) {
        search_state.search_next_field = field + 1;
    } else {
        go_on_with_next_record();
    }
}

void search_to_next_hit() {
    for (; records_remain(); go_on_with_next_record()) {
        if (!read_record(search_state.search_next_record)) {
            // A locked table fails record after record, and slowly: leave a way out.
            show_screen_now();
            // The position stays on the failed record, so search mode stays on and the next
            // command tries it again.
            if (pc::break_requested()) return;
        } else if (const auto field = find_in_record()) {
            return show_hit(*field);
        }
    }
}

}  // namespace

void search_command() {
    view_state.jumped_position = true;
    if (!search_state.search_mode) ask_for_search();

    dos::console::clear();
    print(Ink::normal, "\nPlease Stand By, Searching Data Base...");
    show_screen_now();
    search_to_next_hit();

    // A hit in the last field of the last record also ends the search: with 10 records the
    // position is then 11. The message appears, and the page is still that hit.
    search_state.search_mode = records_remain();
    if (!search_state.search_mode) {
        dos::console::clear();
        print(Ink::warning, "\nEnd of File Reached.  Press Any Key to Continue.");
        read_key();
    }
    view_state.current_record = std::min(view_state.current_record, table_state.table_record_count);
}

bool search_mode() {
    return search_state.search_mode;
}

void leave_search_mode() {
    search_state.search_mode = false;
}

}  // namespace manager
