// The moves that the tests of record entry share.
#pragma once

#include "tests/door/board.h"

namespace test {

inline constexpr std::string_view pick_question = "uit this record :";

// Passes the pause after a record that was written, and adds no other.
inline Peer& end_adding(Peer& caller) {
    return caller.answer(any_key, "\r").answer("Add another record?", "N\r");
}

// A choice table of values, descriptions and branches.
inline void write_choices(const Board& board, std::string_view name, const Rows& rows,
                          const std::vector<int>& deleted = {}) {
    write_table(board.path(name), {{"VALUE", 'C', 20}, {"TEXT", 'C', 40}, {"BRANCH", 'N', 3}}, rows,
                deleted);
}

// Writes a table as another dBASE program does, with its numbers right-aligned: through
// libdbd-xbase-perl, which gives the file its own extension. An empty text is a blank value.
inline void write_elsewhere(const Board& board, std::string_view name,
                            const std::vector<Field>& fields, const Rows& rows) {
    const auto list = [](const auto& items, const auto& item_of) {
        std::string text;
        for (const auto& item : items) text += (text.empty() ? "" : ", ") + item_of(item);
        return "[" + text + "]";
    };
    const auto quoted = [](const std::string& text) { return "'" + text + "'"; };
    std::string script =
        "my $table = XBase->create(name => " + quoted(board.path("elsewhere")) +
        ", field_names => " + list(fields, [&](const Field& field) { return quoted(field.name); }) +
        ", field_types => " +
        list(fields, [&](const Field& field) { return quoted(std::string(1, field.type)); }) +
        ", field_lengths => " +
        list(fields, [](const Field& field) { return std::to_string(field.length); }) +
        ", field_decimals => " +
        list(fields, [](const Field& field) { return std::to_string(field.decimals); }) +
        ") or die XBase->errstr;\n";
    for (std::size_t record = 0; record < rows.size(); ++record) {
        script += "$table->set_record(" + std::to_string(record) + ", @{" +
                  list(rows[record],
                       [&](const std::string& value) {
                           return value.empty() ? "undef" : quoted(value);
                       }) +
                  "}) or die $table->errstr;\n";
    }
    output_of({"perl", "-MXBase", "-e", script + "$table->close;\n"});
    std::filesystem::rename(board.path("elsewhere.dbf"), board.path(name));
}

}  // namespace test
