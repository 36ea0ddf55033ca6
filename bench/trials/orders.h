// A board on which callers add orders, and the judging of its table.
#pragma once

#include <string>
#include <vector>

#include "tests/support/board.h"

namespace bench {

// The door fills in the first two, the caller types the next two, and the sysop the last two.
enum OrderField { owner_field, job_field, item_field, notes_field, state_field, reply_field };

// An order is known by its item, such as "order 17-3;". Its notes name it again.
std::string item_of(int caller, int order);
std::string notes_heading(const std::string& item);

class OrderBoard : public test::Board {
public:
    explicit OrderBoard(int nodes);

    // Every accepted order must be in the table, and nothing in the error log. Each record,
    // accepted or not, must be there once, with its own job number and its own notes.
    test::Rows require_sound(const std::vector<std::string>& accepted) const;
};

// A call to a node, which waits at the main menu.
class OrderCall : public test::Program {
public:
    OrderCall(const OrderBoard& board, int node);

    // Types an order without waiting for the questions, all but the key that has it stored.
    void type_order(const std::string& item);
    void type_last_key() { caller().send("\r"); }

    // Both, and waits until the order is accepted and the main menu is back.
    void add_order(const std::string& item);

    // The orders that the caller has seen accepted.
    std::vector<std::string> accepted();

private:
    std::vector<std::string> typed_;
};

}  // namespace bench
