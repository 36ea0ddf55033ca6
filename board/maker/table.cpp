/*
 * Builds a dBASE III table from a text source, with a memo file if one of its fields is a memo.
 * The first paragraph of the source gives the fields, from which create() makes and opens the
 * files; append() then adds a record for each further paragraph, in the order of the source. Each
 * status that the table functions return goes through check(), which ends the build at the first
 * that is not status_ok.
 */
#include "board/maker/table.h"

#include <algorithm>
#include <sstream>

#include "board/maker/source.h"
#include "dbase/memo.h"
#include "platform/dos/text.h"

namespace board {
namespace {

using Lines = std::vector<std::string>;
using Fields = std::vector<dbase::field_info>;
using Record = std::vector<std::string>;

// The first holds the fields, each of the others a record.
std::vector<Lines> read_paragraphs(const dos::PathParts& source) {
    // It starts with one empty paragraph, so that back() is valid for the first line.
    std::vector<Lines> paragraphs(1);
    for (const std::string& line : split(read_source(source.whole()), '\n')) {
        if (line.starts_with('#')) continue;
        // A line with a bar is a paragraph of its own, so such records need no blank lines between
        // them. It also means that a value on a "NAME: text" line cannot contain a bar. Paragraphs
        // that stay empty are erased below.
        if (line.empty() || dos::contains(line, "|")) paragraphs.emplace_back();
        if (!line.empty()) paragraphs.back().push_back(line);
    }
    std::erase_if(paragraphs, [](const Lines& lines) { return lines.empty(); });
    if (paragraphs.empty()) give_up(source.whole(), "names no fields");
    return paragraphs;
}

// "like ORDERS" takes the fields from ORDERS.table in the same directory, which may itself refer
// to another; the chain must end at a table that lists its fields. The source is a copy, so the
// new table keeps its own name.
Fields read_fields(dos::PathParts source) {
    constexpr std::string_view like = "like ";
    const Lines lines = read_paragraphs(source).front();
    if (lines.front().starts_with(like)) {
        source.name = lines.front().substr(like.size());
        return read_fields(source);
    }
    Fields fields;
    for (const std::string& line : lines) {
        dbase::field_info& field = fields.emplace_back();
        // Numbers left out at the end of a line keep the values of a new field_info, as a failed
        // read at the end of the text changes nothing.
        std::istringstream(line) >> field.name >> field.type >> field.length >> field.decimals;
    }
    return fields;
}

Record parse_record(const Lines& lines, const Fields& fields) {
    if (dos::contains(lines.front(), "|")) return split(lines.front(), '|');

    Record record(fields.size());
    for (const std::string& line : lines) {
        const std::string_view name = dos::before_first(line, ':');
        const auto field = std::ranges::find(fields, name, &dbase::field_info::name);
        // Skips the colon and the blanks after the name. A line without a colon is all name and
        // matches no field, and one without text gives npos; both end the build.
        const std::size_t text_start = line.find_first_not_of(": ", name.size());
        if (field == fields.end() || text_start == std::string::npos) give_up(line, "is no value");

        std::string& value = record[static_cast<std::size_t>(field - fields.begin())];
        // A name that comes again adds a line: "NOTES: one" and "NOTES: two" give "one", CR LF,
        // "two".
        value += (value.empty() ? "" : "\r\n") + line.substr(text_start);
    }
    return record;
}

struct NewTable {
    std::string name;
    Fields fields;
    dbase::table_handle table = dbase::table_handle::none;
    dbase::memo_handle memos = dbase::memo_handle::none;

    // A warning counts too: it means that a value was cut.
    void check(dbase::kit_status status) const {
        if (status != dbase::status_ok) give_up(name, dbase::derror_text());
    }
};

void create(NewTable& made) {
    made.check(dbase::dcreate(made.name + ".DBF", made.fields, dbase::Dialect::dbase3));
    made.check(dbase::dopen(made.table, made.name + ".DBF", dbase::open_dbase3));
    // Without a memo field the handle stays none, and make_table() then has no memo file to close.
    if (std::ranges::count(made.fields, dbase::memo_field, &dbase::field_info::type) == 0) return;
    made.check(dbase::tcreate(made.name + ".DBT"));
    made.check(dbase::topen(made.memos, made.name + ".DBT", dbase::open_dbase3));
}

void append(const NewTable& made, Record record) {
    // Values missing at the end become empty and surplus ones are dropped, so there is exactly one
    // for each field.
    record.resize(made.fields.size());
    for (std::size_t i = 0; i < record.size(); ++i) {
        // The memo is stored first, because the record holds only the number of its block. An
        // empty memo takes no block and leaves the field empty.
        if (made.fields[i].type == dbase::memo_field && !record[i].empty()) {
            dbase::block_number block = 0;
            made.check(dbase::trput(made.memos, block, record[i], dbase::no_soft_lines));
            record[i] = std::to_string(block);
        }
        made.check(dbase::dfput(made.table, static_cast<dbase::field_number>(i), record[i]));
    }
    dbase::record_number number = 0;
    made.check(dbase::drput(made.table, number, dbase::put_mode::append));
}

}  // namespace

void make_table(const dos::PathParts& source) {
    NewTable made{source.name, read_fields(source)};
    create(made);

    const std::vector<Lines> paragraphs = read_paragraphs(source);
    // The first paragraph is skipped even if it is a "like" line: the records come from this
    // source, wherever the fields came from.
    for (const Lines& lines : std::span(paragraphs).subspan(1)) {
        append(made, parse_record(lines, made.fields));
    }
    made.check(dbase::dclose(made.table));
    if (made.memos != dbase::memo_handle::none) made.check(dbase::tclose(made.memos));
}

}  // namespace board
