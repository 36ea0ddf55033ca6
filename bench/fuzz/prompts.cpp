// Any PROMPTS.DAT, in a call that shows most of its lines.
#include "bench/fuzz/harness/programs.h"
#include "bench/fuzz/harness/tables.h"
#include "bench/fuzz/harness/target.h"
#include "bench/fuzz/harness/tours.h"

namespace fuzz {

const int mutations_in_tests = 5;

std::vector<std::string> seeds() {
    // Each piece is 18 bytes long, so the loop stops after exactly 500 lines.
    std::string hostile;
    while (hostile.size() < 9000) hostile += "%s%n%*d\033[%99999d\r\n";
    return {test::Board().read("PROMPTS.DAT"), hostile, "One line"};
}

void try_input(std::string_view input) {
    // A new board already holds a PROMPTS.DAT, as seeds() shows, so the input is written over it
    // before the door starts.
    const test::Board board;
    serve(board, Shape::orders);
    board.write("PROMPTS.DAT", input);
    run_door(board, keys_from(tour::menu + tour::add + tour::browse + tour::edit + tour::report));
    require_sound(board, "ORDERS");
}

}  // namespace fuzz
