// Any .DBF and .DBT file on the screens of both programs.
#include "bench/fuzz/harness/programs.h"
#include "bench/fuzz/harness/tables.h"
#include "bench/fuzz/harness/target.h"
#include "bench/fuzz/harness/tours.h"

namespace fuzz {

const int mutations_in_tests = 5;

std::vector<std::string> seeds() {
    return table_seeds();
}

void try_input(std::string_view input) {
    const test::Board board;
    serve(board, Shape::orders);
    write_table_files(board, input);
    run_door(board, keys_from(tour::browse + tour::report + tour::edit + tour::add));
    run_manager(board, "ORDERS", keys_from(tour::manager_views + tour::manager_edit + "CY"));
}

}  // namespace fuzz
