// Any PCBOARD.SYS with any users file, from the start of the call to the write-back.
#include "bench/fuzz/harness/caller_details.h"
#include "bench/fuzz/harness/programs.h"
#include "bench/fuzz/harness/target.h"

namespace fuzz {
namespace {

using namespace std::string_literals;

// Builds a record of spaces with values laid over it at byte offsets. Each value overwrites as
// many bytes as it has itself: the 12 bytes at offset 109 of the first seed fill 109 to 120. The
// size holds as long as no value runs past the end, since replace would then lengthen the string.
std::string image(std::size_t size, const std::map<std::size_t, std::string>& fields) {
    std::string bytes(size, ' ');
    for (const auto& [offset, value] : fields) bytes.replace(offset, value.size(), value);
    return bytes;
}

}  // namespace

const int mutations_in_tests = 15;

// The s suffix keeps the NUL bytes inside the literals, which would otherwise end them. A literal
// is split before "12:00" because a hex escape takes in every hex digit that follows it.
std::vector<std::string> seeds() {
    // clang-format off
    const std::string current = image(130, {
        {0, "-1 0 0 0 -1Y 192009600 \2\0JOHN"s}, {52, "\xD0\2\xFB\xFF" "12:00\x3C\0"s},
        {78, "\0\0"s}, {84, "JOHN SMITH"}, {109, "\x37\0\1" "12:30-1-1"s}, {125, "1"},
        {128, "\1\0"s}});
    const std::string old = image(128, {
        {0, "-1 0 0 0  2400JOHN SMITH"}, {41, "JOHN"}, {56, "-1"},
        {70, "\2\0\0\xC0\x28\x90\0\0\x61\x8C"s}, {84, "12:00"}, {119, "\0\0"s}});
    const std::string user = image(400, {
        {0, "JOHN SMITH"}, {25, "OSLO"}, {61, "555-0100"}, {87, "95061420:00NZ"}, {107, "2"}});
    // clang-format on
    return {joined_files(current, user + user), joined_files(old, user + user)};
}

void try_input(std::string_view input) {
    test::Board board;
    board.configure({{"bbs_type", "PCBOARD"}, {"DOORSYSPATH", "PCBOARD.SYS"}});
    serve_caller_details(board);
    const auto [door_file, users] = split_files(input);
    board.write("PCBOARD.SYS", door_file);
    board.write("USERS", users);

    run_door(board, caller_details_tour(), Typist::sysop, {"KALDRO", "1", "USERS", "-"});
    // The write-back may change bytes of PCBOARD.SYS, so just its size is compared. The users file
    // must come back byte for byte.
    require(board.read("PCBOARD.SYS").size() == door_file.size(), "PCBOARD.SYS has another size");
    require(board.read("USERS") == users, "the users file has changed");
}

}  // namespace fuzz
