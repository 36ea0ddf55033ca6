/*
 * Turns a source with colour marks into two text files, one with ANSI sequences and one without.
 * render() builds both in a single pass, and make_screens() writes them only after that, so an
 * unknown mark ends the build before either file is touched.
 */
#include "board/maker/screen.h"

#include <algorithm>
#include <map>

#include "board/maker/source.h"
#include "platform/dos/text.h"
#include "platform/pc/code_page.h"

namespace board {
namespace {

const std::map<std::string_view, std::string_view> sequences = {
    {"clear", "\033[2J\033[H"}, {"grey", "\033[0;37m"},   {"red", "\033[1;31m"},
    {"green", "\033[1;32m"},    {"yellow", "\033[1;33m"}, {"blue", "\033[1;34m"},
    {"magenta", "\033[1;35m"},  {"cyan", "\033[1;36m"},   {"white", "\033[1;37m"}};

struct Screens {
    std::string ansi;
    std::string plain;
};

Screens render(std::string_view text) {
    Screens screens;
    while (!text.empty()) {
        if (text.starts_with('{')) {
            const std::string_view mark = dos::before_first(text.substr(1), '}');
            // An opening brace always starts a mark, so it cannot stand for itself in a screen.
            if (!sequences.contains(mark)) give_up(mark, "is no mark");
            screens.ansi += sequences.at(mark);
            // The 2 is for the braces. A final "{red" has no closing one, and remove_prefix must
            // not go past the end.
            text.remove_prefix(std::min(text.size(), mark.size() + 2));
            continue;
        }
        const auto [character, length] = pc::decode_utf8(text);
        screens.ansi += character;
        screens.plain += character;
        // At least one byte is taken each time, or a length of 0 would keep the loop running
        // forever.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return screens;
}

}  // namespace

void make_screens(const dos::PathParts& source) {
    const Screens screens = render(read_source(source.whole()));
    // The name is split a second time: TABLE.7 still has the extension .7, which tells the screen
    // of a field from a whole screen.
    const dos::PathParts screen = dos::split_path(source.name);
    const bool of_field = !screen.extension.empty();
    write_text_file(screen.name + (of_field ? "G" + screen.extension : ".SCR"), screens.ansi);
    write_text_file(screen.name + (of_field ? screen.extension : ".BBS"), screens.plain);
}

}  // namespace board
