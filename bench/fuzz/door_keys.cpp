// Any keys in a remote call. The first bytes choose the table, the rights and the caller.
#include <filesystem>

#include "bench/fuzz/harness/programs.h"
#include "bench/fuzz/harness/tables.h"
#include "bench/fuzz/harness/target.h"
#include "bench/fuzz/harness/tours.h"

namespace fuzz {
namespace {

// The first of each gives the most to do.
const std::vector<std::pair<std::string, std::vector<std::string>>> settings = {
    {"attachments", {"N", "Y"}},
    {"add_level", {"1", "1", "2", "0"}},
    {"edit_level", {"1", "2", "0"}},
    {"view_level", {"1", "2", "0"}},
    {"download_level", {"7", "6", "5", "4", "3", "2", "1", "0"}},
    {"print_processing", {"Y", "N"}},
    {"packer", {"Z", ""}},
    {"fossil", {"N", "Y"}}};

// The bytes that `set_up` and `try_input` take besides one for each setting: shape, name,
// protocol, colour, menu and typist. It must change with them, or the keys of the seeds begin at
// the wrong byte.
constexpr std::size_t other_choices = 6;

// After a ~ the main menu does not take Q or G for the end of the call.
const std::vector<std::string> commands = {
    "\rA\r", "\rB\r", "\rB\r", "\rB\r\r", "\rI\rY\r", "~Q", "~G",   "N",   "P",   "+", "-",
    "B",     "I",     "J",     "L",       "H",        "S",  "R",    "F",   "D",   "U", "E",
    "A",     "X",     "M",     "T",       "C",        "Y",  "12\r", "8\r", "11\r"};

// Stands in for the transfer program: whatever is asked for has arrived at once.
constexpr std::string_view instant_transfer = R"sh(#!/bin/sh
for place; do :; done
case $3 in
    rx) echo data > "$(printf %s "$place" | tr '\\' /)" ;;
    r?) echo data | tee "$place/A.TXT" "$place/B.TXT" > "$place/odd name;.dwg" ;;
esac
)sh";

// The child's PATH begins with the board's bin directory, so this script is found first; it has to
// be executable for that.
void install_transfer_program(const test::Board& board) {
    board.write("bin/DSZ.EXE", instant_transfer);
    std::filesystem::permissions(board.path("bin/DSZ.EXE"), std::filesystem::perms::owner_all);
}

// The menu offers the table of orders, the menu itself, so that menus can nest, and a table that
// is not written here.
void put_behind_menu(test::Board& board) {
    board.write_configuration("ORDERSC.DBF", {});
    test::write_table(board.path("MENU.DBF"), {{"TABLE"}, {"OFFER"}},
                      {{"ORDERS.DBF", "Orders"}, {"MENU.DBF", "Deeper"}, {"GONE.DBF", "Gone"}});
    board.configure({{"DBFNAME", "MENU.DBF"}, {"table_title", "@LOADMENU"}});
    board.write_configuration("MENUC.DBF", {});
}

// The order of the choices is the format of an input: shape, settings in the order of their list,
// name, protocol, colour, menu. A byte moved here changes what every seed means. Input that runs
// out gives choice 0, the first of each list.
void set_up(test::Board& board, std::string_view& input) {
    serve(board, static_cast<Shape>(take_choice(input, shape_count)));
    test::Settings chosen = {{"port_option", "1"}, {"max_tries", "99"}};
    for (const auto& [name, values] : settings) {
        // For `add_level`, a byte of 10 gives 10 % 4 = 2, and so the value "2".
        chosen[name] = values[take_choice(input, values.size())];
    }
    board.configure(chosen);
    board.log_on({.name = take_choice(input, 2) == 0 ? "JOHN SMITH" : "NEW CALLER",
                  .protocol = std::string{"ZXN"[take_choice(input, 3)]},
                  .ansi = take_choice(input, 2) == 0});
    // Only a remainder of 1 brings in the menu, so the zero bytes of the seeds lead straight to
    // the orders.
    if (take_choice(input, 4) == 1) put_behind_menu(board);
    install_transfer_program(board);
}

}  // namespace

const int mutations_in_tests = 5;

// The eight settings and six other choices need 14 bytes: the shape, then the 13 zeros of `plain`.
std::vector<std::string> seeds() {
    const std::string plain(settings.size() + other_choices - 1, '\0');
    std::vector<std::string> inputs;
    for (char shape = 0; shape < shape_count; ++shape) {
        for (const std::string& keys : {tour::add, tour::browse + tour::report, tour::edit}) {
            inputs.push_back(shape + plain + keys);
        }
    }
    // The 1 picks "Y" for attachments, the first setting; one zero is dropped so that the choices
    // still fill 14 bytes.
    const std::string with_attachments = std::string{'\0', '\1'} + plain.substr(1);
    // `substr(2)` cuts the tour's own "A\r", because the answer about attachments has to come
    // between it and the first field.
    inputs.push_back(with_attachments + "A\rN\r" + tour::add.substr(2) + "\r\r\r\rB\rXCA");
    inputs.push_back(with_attachments + "A\rY\r1\r" + tour::add.substr(2) + tour::menu);
    return inputs;
}

// The typist is the last choice, and what is left of the input becomes keys. The tables are
// examined after the child has ended, when its changes are on the board.
void try_input(std::string_view input) {
    test::Board board;
    set_up(board, input);
    const Typist typist = take_choice(input, 4) == 1 ? Typist::sysop : Typist::caller;
    run_door(board, keys_and_more_from(input, commands), typist);
    require_sound(board, "ORDERS");
    require_sound(board, "ORDERSS");
}

}  // namespace fuzz
