// make_board <directory> <source>...
//
// Lays the sample board out in the current directory. The sources are named from the directory
// that holds them; one that is no table and no screen is a text file, and keeps its name.
#include <span>

#include "board/maker/screen.h"
#include "board/maker/source.h"
#include "board/maker/table.h"
#include "dbase/table.h"

int main(int argc, char** argv) {
    if (argc < 3) board::give_up("usage", "make_board <directory> <source>...");
    constexpr int table_and_memos = 2;
    dbase::init(table_and_memos, 0);

    for (const char* name : std::span(argv + 2, argv + argc)) {
        const dos::PathParts source = dos::split_path(dos::join_path(argv[1], name));
        if (source.extension == ".table") {
            board::make_table(source);
        } else if (source.extension == ".screen") {
            board::make_screens(source);
        } else {
            dos::make_directory(dos::split_path(name).directory);
            board::write_text_file(name, board::read_source(source.whole()));
        }
    }
}
