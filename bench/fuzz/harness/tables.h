// The tables that the programs are tried on, and the test that they have come to no harm.
#pragma once

#include <string>
#include <vector>

#include "tests/support/board.h"

namespace fuzz {

enum class Shape {
    orders,  // every kind of field and of link
    empty,   // the same without records
    odd,     // widths at the limits, and links that do not suit their fields
    wide,    // as many fields as a table can have
};
inline constexpr int shape_count = 4;

// Writes ORDERS.DBF with its memos, its link, profile and choice tables, and some screens.
void serve(const test::Board& board, Shape shape);

// ORDERS.DBF and ORDERS.DBT as one input, for each shape; and back.
std::vector<std::string> table_seeds();
void write_table_files(const test::Scratch& board, std::string_view input);

// It opens without a warning, and every record and every memo can be read.
void require_sound(const test::Scratch& board, const std::string& table_name);

}  // namespace fuzz
