// Any DOOR.SYS, CALLINFO.BBS, DORINFOn.DEF, GENERIC.SYS or chain.txt; the first byte tells which.
#include <array>

#include "bench/fuzz/harness/caller_details.h"
#include "bench/fuzz/harness/programs.h"
#include "bench/fuzz/harness/target.h"

namespace fuzz {
namespace {

// The name serves both as the path in the configuration and as the file that is written to the
// board.
struct DoorFile {
    std::string name;
    std::string sample;
};

// A bar stands for the end of a line: "7|JS|" becomes "7\r\nJS\r\n", and two bars in a row leave
// an empty line. A sample made this way cannot hold a bar of its own.
std::string lines(std::string_view with_bars) {
    std::string text;
    for (const char character : with_bars) {
        text += character == '|' ? "\r\n" : std::string{character};
    }
    return text;
}

// The position in this array is the number that an input's first byte carries, so a new order
// would change what saved inputs mean.
const std::array<DoorFile, 5> door_files = {{
    {"DOOR.SYS", test::door_sys({})},
    {"CALLINFO.BBS", lines("JOHN SMITH|3|OSLO|50|60|COLOR|SECRET|7|||||||||555-0100|||Z|06/14/95|"
                           "42|23||3||||REMOTE|COM1||19200||Y|||1||")},
    {"DORINFO1.DEF", lines("Harbour|THE|SYSOP|COM1|9600 BAUD,N,8,1|0|JOHN|SMITH|OSLO|1|50|60|")},
    {"GENERIC.SYS", lines("Harbour|COM1|60|")},
    {"CHAIN.TXT", lines("7|JS|JOHN SMITH||30|M|0|06/14/95|80|23|50|0|0|1|1|3600.00||||9600|1|"
                        "Harbour|")},
}};

}  // namespace

const int mutations_in_tests = 15;

std::vector<std::string> seeds() {
    std::vector<std::string> inputs;
    for (const DoorFile& file : door_files) {
        // The size before the push is the index of this file, so the seeds start with the bytes 0
        // to 4.
        inputs.push_back(static_cast<char>(inputs.size()) + file.sample);
    }
    return inputs;
}

void try_input(std::string_view input) {
    // The choice must come off the input first, since the rest is both written as the door file
    // and compared with it after the call.
    const std::string& name = door_files[take_choice(input, door_files.size())].name;
    test::Board board;
    board.configure({{"DOORSYSPATH", name}});
    serve_caller_details(board);
    board.write(name, input);

    run_door(board, caller_details_tour(), Typist::sysop);
    require(board.read(name) == input, "the door file has changed");
}

}  // namespace fuzz
