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

}  // namespace test
