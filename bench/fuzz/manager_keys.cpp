// Any keys in the table manager. The first byte chooses the table, or one that is yet to be made.
#include "bench/fuzz/harness/programs.h"
#include "bench/fuzz/harness/tables.h"
#include "bench/fuzz/harness/target.h"
#include "bench/fuzz/harness/tours.h"

namespace fuzz {
namespace {

constexpr char no_table = shape_count;

const std::vector<std::string> commands = {"N", "P", "+", "-", "B", "I",    "A",
                                           "E", "D", "U", "M", "S", "J",    "G",
                                           "L", "H", "Y", "F", "T", "12\r", "8\r"};
constexpr std::string_view leave_and_pack = "\033\r\033\rCY";

}  // namespace

const int mutations_in_tests = 5;

std::vector<std::string> seeds() {
    std::vector<std::string> inputs = {no_table + std::string("Y3\r A\rC\r20\rYB\rN\r8\r2\rYC\rM\rY"
                                                              " Y\rYText\r1.5\rA memo\033")};
    for (char shape = 0; shape < shape_count; ++shape) {
        inputs.push_back(shape + tour::manager_views);
        inputs.push_back(shape + ("\r\r" + tour::manager_edit));
        inputs.push_back(shape + std::string("\r\r12\rMore\r\0333\rNew\r\033A"));
    }
    return inputs;
}

// The name comes from the command line: one that is typed could lead out of the directory.
void try_input(std::string_view input) {
    const test::Board board;
    const std::size_t shape = take_choice(input, shape_count + 1);
    if (shape != no_table) serve(board, static_cast<Shape>(shape));
    Keys keys = keys_and_more_from(input, commands);
    for (const pc::KeyCode key : keys_from(leave_and_pack)) keys.push_back(key);
    run_manager(board, "ORDERS", keys);
    if (board.exists("ORDERS.DBF")) require_sound(board, "ORDERS");
}

}  // namespace fuzz
