// Any report format, with any text in a memo.
#include "bench/fuzz/harness/programs.h"
#include "bench/fuzz/harness/target.h"
#include "bench/fuzz/harness/tours.h"
#include "tests/support/board.h"

namespace fuzz {

const int mutations_in_tests = 15;

// The second format asks for fields that the table of five lacks, such as 0, 129, 999 and -01, and
// breaks off after the last "#" with no number at all.
std::vector<std::string> seeds() {
    return {joined_files("@NAMEOF#001 : @#001 \r\n@#002 @#003 @#004 \r\n@#005 \f", "A memo"),
            joined_files("@#000 @#999 @NAMEOF#129 @#-01 @@#1 @NAMEOF#", std::string(200, 'w'))};
}

// The fuzzed memo lies in the record that the table starts with, while the keys add another one.
// Whatever the format holds, even nothing, a report must exist afterwards.
void try_input(std::string_view input) {
    const auto [format, memo] = split_files(input);
    test::Board board;
    board.configure({{"print_processing", "Y"}, {"report_format", "ORDERS.FMT"}});
    board.write("ORDERS.FMT", format);
    board.serve({{"OWNER"}, {"PRICE", 'N', 8, 2}, {"DAY", 'D', 8}, {"PAID", 'L', 1}, {"NOTE", 'M'}},
                {{"JOHN SMITH", "1.50", "19950615", "T", std::string(memo)}}, {{"Name", "NAME"}});

    run_door(board, keys_from("A\r1\r1/2/93\rT\r/S\r\rN\r" + tour::report));
    require(board.exists("ATTACH/REPORT"), "the new record was not reported");
}

}  // namespace fuzz
