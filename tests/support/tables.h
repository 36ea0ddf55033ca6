// Tables for tests, written and read without the kit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

struct Field {
    std::string name;
    char type = 'C';
    int length = 10;
    int decimals = 0;
};

// The texts of a record's fields; for a memo field, the memo's text. Missing ones are blank.
using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// Writes a .DBF, and the .DBT beside it if there is a memo field. `deleted` counts from 1.
void write_table(const std::filesystem::path& path, const std::vector<Field>& fields,
                 const Rows& rows = {}, const std::vector<int>& deleted = {});

enum class Records { active, deleted };

// What python3-dbfread finds there, with the fields' trailing blanks cut.
Rows read_table(const std::filesystem::path& path, Records which = Records::active);

}  // namespace test
