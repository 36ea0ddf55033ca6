/*
 * Writes the tables that the programs and the kit are tried on, and afterwards reads tables back
 * through the kit to see that they are whole. The shape chooses a list of columns, and from that
 * one list come the fields, the links and the records, which keeps them in step. The same tables,
 * joined into one text for each shape, are the seeds for the kit's own target, and
 * `write_table_files` takes such a text apart again. The check opens the kit with `init` and
 * closes it with `dexit`, so it stands by itself.
 */
#include "bench/fuzz/harness/tables.h"

#include "bench/fuzz/harness/target.h"
#include "dbase/memo.h"
#include "dbase/table.h"
#include "platform/dos/text.h"

namespace fuzz {
namespace {

// A field, how it is asked, and what the records hold there.
struct Column {
    test::Field field;
    // A column without a link still puts an empty one in the list, so that the nth link belongs to
    // the nth field.
    test::Link link = {};
    std::string value = {};
};

// Holds what is hard to wrap and to page: an empty line, a word of 200 letters, a soft return (8D
// before the line feed) and a run of 30 line feeds.
const std::string long_memo = "One line\r\n\r\n" + std::string(200, 'w') + " soft\x8D\nreturn\t" +
                              std::string(30, '\n') + "end";

// clang-format off
const std::vector<Column> order_columns = {
    {{"OWNER", 'C', 25},   {"Customer", "NAME"}},
    {{"JOB", 'N', 5},      {"Job", "JOB"}, "101"},
    {{"TITLE", 'C', 24},   {"Title", "FORCE"}, "Posters"},
    {{"ADDRESS", 'C', 40}, {"Deliver to", "", "S"}, "The Old Mill"},
    {{"COPIES", 'N', 6},   {"Copies", "", "O"}, "50"},
    {{"PAPER", 'C', 12},   {"Paper", "TABLE", "O", "KINDS.DBF", 8, 1, 9}, "Plain"},
    {{"INK", 'C', 12},     {"Ink", "SKIP", "O", "LONG.DBF"}, "Black"},
    {{"FINISH", 'C', 12},  {"Finish", "SKIP", "O", "KINDS.DBF"}, "Loose"},
    {{"NEEDED", 'D', 8},   {}, "19950701"},
    {{"KIND", 'C', 12},    {"Kind", "CHOICE", "", "KINDS.DBF"}, "Plain"},
    {{"FILE", 'C', 12},    {"File", "FILENAM"}, "A.TXT"},
    {{"NOTES", 'M', 10},   {}, long_memo},
    {{"PAID", 'L', 1},     {}, "T"},
    {{"PRICE", 'N', 8, 2}, {}, "12.50"},
    {{"STATUS", 'C', 10},  {"Status", "DEFAULT"}, "Received"},
    {{"ORDERED", 'C', 15}, {"Ordered", "DTIME"}}};

// Values at the edge of their fields: two digits with two decimals leave no room before the point,
// a date of zeros is no day, and LINE holds an escape sequence and a conversion. The links fit as
// badly: COUNT, three wide, is offered words from KINDS.DBF, and MISSING.DBF is never written
// here.
const std::vector<Column> odd_columns = {
    {{"OWNER", 'C', 255},      {"A label of full size", "NAME"}},
    {{"FRACTION", 'N', 2, 2},  {}, ".5"},
    {{"LONGEST", 'C', 255},    {"", "", "O"}, std::string(255, 'o')},
    {{"DIGIT", 'N', 1},        {"", "FORCE"}, "7"},
    {{"LETTER", 'C', 1},       {"", "FILENAM"}, "A"},
    {{"FINE", 'N', 19, 15},    {"", "", "D"}, "1.000000000000001"},
    {{"LINE", 'C', 79},        {"", "CHOICE", "S", "LONG.DBF"}, "\033[2J%s"},
    {{"NOTES", 'M', 10},       {}, "x"},
    {{"COUNT", 'N', 3, 1},     {"", "CHOICE", "", "KINDS.DBF"}, "-.1"},
    {{"DAY", 'D', 8},          {"", "", "O"}, "00000000"},
    {{"FRAME", 'C', 50},       {"", "TABLE", "D", "MISSING.DBF", 13, 2}, "f"},
    {{"PAST", 'C', 51},        {"", "SKIP"}, "p"},
    {{"TODAY", 'D', 8},        {"", "DATE", "", "KINDS.DBF"}},
    {{"MORE", 'M', 10},        {"", "FORCE"}, long_memo},
    {{"FLAG", 'L', 1},         {"", "PHONE1"}, "?"}};
// clang-format on

std::vector<Column> wide_columns() {
    // The 16 order columns come first and are then repeated up to the limit. The copies are named
    // by their position, so that no name occurs twice: the column at index 16 is OWNER again, as
    // F16.
    std::vector<Column> columns = order_columns;
    while (columns.size() < dbase::max_fields) {
        Column column = order_columns[columns.size() % order_columns.size()];
        column.field.name = "F" + std::to_string(columns.size());
        // Only the copies at index 27, 52, 77 and so on get an empty keyword; the others get SKIP.
        column.link = {.keyword = columns.size() % 25 == 2 ? "" : "SKIP"};
        // The memo field is repeated with the rest, and the long text in each copy would swell
        // every record's memos.
        if (column.field.type == dbase::memo_field) column.value = "brief";
        columns.push_back(column);
    }
    return columns;
}

// The owner replaces the first value, so every list of columns must begin with the owner's field.
test::Rows rows_of(const std::vector<Column>& columns, const std::vector<std::string>& owners) {
    test::Rows rows;
    for (const std::string& owner : owners) {
        test::Row& row = rows.emplace_back();
        for (const Column& column : columns) row.push_back(column.value);
        row.front() = owner;
    }
    return rows;
}

// A row may be shorter than the list of fields, as the one with OTHER is. LONG.DBF has 40 equal
// rows, more than a screen of 25 lines can show at once.
void write_choices(const test::Board& board) {
    const std::vector<test::Field> fields = {{"VALUE", 'C', 12}, {"OFFER", 'C', 30}, {"NEXT", 'N'}};
    test::write_table(board.path("KINDS.DBF"), fields,
                      {{"Plain", "As it comes"}, {"Back", "", "3"}, {"On", "", "12"}, {"OTHER"}});
    test::write_table(board.path("LONG.DBF"), fields, test::Rows(40, {"Black", "One of many"}),
                      {2});
}

// Works on the record that `drget` read last. A memo field holds the number of a block as text, so
// "        12" leads to block 12, and a blank one means that there is no memo to read. Any status
// but `status_ok` is a fault here, a mere warning included.
void require_sound_memos(dbase::table_handle table, dbase::memo_handle memos) {
    int longest_field = 0;
    std::vector<dbase::field_info> fields;
    dbase::dfinfo(table, longest_field, fields);
    for (dbase::field_number field = 0; field < std::ssize(fields); ++field) {
        std::string text;
        dbase::dfget(table, field, text);
        if (fields[field].type != dbase::memo_field || dos::trim_right(text).empty()) continue;
        const dbase::kit_status status =
            dbase::trget(memos, dos::text_to_long(text), text, dbase::memo_read_mode::as_stored);
        require(status == dbase::status_ok, "a memo cannot be read: " + text);
    }
}

}  // namespace

// The shapes `orders` and `empty` share their columns and differ only in the records of
// ORDERS.DBF; the profiles and choices are written for both.
void serve(const test::Board& board, Shape shape) {
    const std::vector<Column> columns = shape == Shape::odd    ? odd_columns
                                        : shape == Shape::wide ? wide_columns()
                                                               : order_columns;
    std::vector<test::Field> fields;
    std::vector<test::Link> links;
    for (const Column& column : columns) {
        fields.push_back(column.field);
        links.push_back(column.link);
    }
    // JOHN SMITH has two records with another owner's between them. A caller by any other name
    // than these two owns nothing.
    const test::Rows rows = rows_of(columns, {"JOHN SMITH", "ANN OTHER", "JOHN SMITH"});
    board.serve(fields, shape == Shape::empty ? test::Rows() : rows, links);

    // The profiles have the same fields as the orders, with one record of defaults and one for
    // JOHN SMITH; a new caller finds none of his own.
    test::Rows profiles = rows_of(columns, {"DEFAULT SETTINGS", "JOHN SMITH"});
    test::write_table(board.path("ORDERSS.DBF"), fields, profiles);
    write_choices(board);
    // Each screen has 30 line feeds, so it is longer than 25 lines.
    for (const char* screen : {"HELP.BBS", "BULLETIN.SCR", "ORDERS.3"}) {
        board.write(screen, "\033[1;33mA screen" + std::string(30, '\n'));
    }
}

// Every shape gets a new board, so nothing written for one can get into the seed of the next.
std::vector<std::string> table_seeds() {
    std::vector<std::string> inputs;
    for (int shape = 0; shape < shape_count; ++shape) {
        const test::Board board;
        serve(board, static_cast<Shape>(shape));
        inputs.push_back(joined_files(board.read("ORDERS.DBF"), board.read("ORDERS.DBT")));
    }
    return inputs;
}

// Without the mark between the files, the whole input becomes the table and ORDERS.DBT is written
// empty.
void write_table_files(const test::Scratch& board, std::string_view input) {
    const auto [table, memos] = split_files(input);
    board.write("ORDERS.DBF", table);
    board.write("ORDERS.DBT", memos);
}

// A table without a .DBT file is accepted, and its memo handle stays `none`. Opening must give
// `status_ok` exactly, while reading a record may give a warning, as long as it does not fail.
void require_sound(const test::Scratch& board, const std::string& table_name) {
    constexpr int table_and_memos = 2;
    dbase::init(table_and_memos, 0);
    dbase::table_handle table = dbase::table_handle::none;
    dbase::memo_handle memos = dbase::memo_handle::none;
    dbase::kit_status status = dbase::dopen(table, board.path(table_name + ".DBF"), 0);
    if (status == dbase::status_ok && board.exists(table_name + ".DBT")) {
        status = dbase::topen(memos, board.path(table_name + ".DBT"), 0);
    }
    require(status == dbase::status_ok, table_name + ": " + std::string(dbase::derror_text()));

    dbase::record_number count = 0;
    dbase::dsize(table, count);
    // Records count from 1, and the last is `count` itself. In an empty table nothing is tested
    // beyond the opening.
    for (dbase::record_number record = 1; record <= count; ++record) {
        require(!dbase::failed(dbase::drget(table, record)), "a record cannot be read");
        require_sound_memos(table, memos);
    }
    // Ends what `init` began, so the next table can be examined in the same process.
    dbase::dexit();
}

}  // namespace fuzz
