/*
 * Lets callers type orders into a board's table and then judges that table. The notes of an order
 * are computed from its item, so any record can be checked without a list of what was typed.
 * OrderCall remembers the items it typed and finds in the text it received which of them were
 * accepted; require_sound() then looks for these in the table. It checks the other records just as
 * strictly, because a killed door may have stored an order that its caller never saw accepted.
 */
#include "bench/trials/orders.h"

#include <functional>
#include <set>

#include "bench/dialogue.h"
#include "bench/run.h"

namespace bench {
namespace {

constexpr std::size_t most_lines_of_notes = 24;

// From a line to three blocks.
std::string notes_on(const std::string& item) {
    std::string notes = notes_heading(item) + "\r\n";
    // The hash gives 0 to 23 further lines. It is the same for the same item throughout a run,
    // which require_sound() needs to build the notes again. With 23 lines, "order 17-3;" gets 22 +
    // 23 * 55 = 1287 bytes.
    for (auto lines = std::hash<std::string>()(item) % most_lines_of_notes; lines > 0; --lines) {
        notes += "One more thing that you should know about " + item + "\r\n";
    }
    return notes;
}

std::string as_typed(std::string text) {
    // Enter sends a bare CR, while the stored notes are compared with CR LF line ends.
    std::erase(text, '\n');
    return text;
}

}  // namespace

std::string item_of(int caller, int order) {
    // The semicolon ends the number, so that a search for "order 1-1;" does not stop at "order
    // 1-12;".
    return "order " + std::to_string(caller) + '-' + std::to_string(order) + ';';
}

std::string notes_heading(const std::string& item) {
    return "Notes on " + item;
}

OrderBoard::OrderBoard(int nodes) {
    serve({{"OWNER", 'C', 20},
           {"JOB", 'N', 9},
           {"ITEM", 'C', 30},
           {"NOTES", 'M'},
           {"STATE", 'C', 20},
           {"REPLY", 'M'}},
          {},
          {{.keyword = "NAME"},
           {.keyword = "JOB"},
           {"Item"},
           {"Notes"},
           {.keyword = "SKIP"},
           {.keyword = "SKIP"}});
    configure({}, nodes);
}

test::Rows OrderBoard::require_sound(const std::vector<std::string>& accepted) const {
    require(error_log().empty(), "the error log is not empty:\n" + error_log());

    const test::Rows rows = records();
    std::set<std::string> items;
    std::set<int> jobs;
    for (const test::Row& row : rows) {
        const std::string& item = row.at(item_field);
        require(items.insert(item).second, item + " is there twice");
        // std::stoi throws on a job number that is blank, so such a record does not pass either.
        require(jobs.insert(std::stoi(row.at(job_field))).second, item + " shares its job number");
        require(row.at(notes_field) == notes_on(item) + ' ',  // the door ends a memo with a blank
                item + " has these notes:\n" + row.at(notes_field));
    }

    // dbfread reads up to the end mark; dbview goes by the header's count.
    const std::string listing = test::output_of({"dbview", "-b", "ORDERS.DBF"}, path());
    for (const std::string& item : accepted) {
        require(items.contains(item), "dbfread does not find " + item);
        require(listing.find(item) != std::string::npos, "dbview does not find " + item);
    }
    return rows;
}

OrderCall::OrderCall(const OrderBoard& board, int node)
    : Program(board.door(test::Line::socket, test::Console::none, node)) {
    caller().expect(door::main_prompt);
}

void OrderCall::type_order(const std::string& item) {
    typed_.push_back(item);
    caller().send("A\r" + item + '\r' + as_typed(notes_on(item)) + "/S");
}

void OrderCall::add_order(const std::string& item) {
    type_order(item);
    type_last_key();
    caller().answer(door::any_key, "\r").answer("Add another", "N\r").expect(door::main_prompt);
}

// The pause after the last question is the caller's first sign that the record is written.
std::vector<std::string> OrderCall::accepted() {
    const std::string& seen = caller().text();
    std::vector<std::string> items;
    for (const std::string& item : typed_) {
        // If the item was never echoed, the inner find gives npos, and a search from there finds
        // nothing. A pause after a later order would count for an earlier one too, so orders must
        // be added one after another.
        if (seen.find(door::any_key, seen.find(item)) != std::string::npos) items.push_back(item);
    }
    return items;
}

}  // namespace bench
