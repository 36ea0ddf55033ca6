/*
 * Turns a stream of characters into screen output through the BIOS, acting out the escape
 * sequences among them. Each character goes through a state machine whose stage outlives the call,
 * so a sequence may be split over several writes. Plain text is drawn and transcribed, while
 * parameters are collected until a final character carries the sequence out. Colour codes change
 * just the kept attribute, which later text and erasing use.
 */
#include "platform/dos/ansi_driver.h"

#include <algorithm>
#include <vector>

#include "platform/dos/screen_access.h"
#include "platform/dos/text.h"

namespace dos::ansi_driver {
namespace {

namespace video = pc::video;

constexpr char escape = '\x1b';
constexpr int tab_width = 8;
constexpr std::size_t max_parameters = 16;
constexpr int max_parameter_value = 9999;

enum Rendition {
    reset = 0,
    bold = 1,
    blinking = 5,
    reversed = 7,
    concealed = 8,
    first_foreground = 30,
    last_foreground = 37,
    first_background = 40,
    last_background = 47,
};

// A colour leaves the bright bit as it was.
constexpr video::Attribute colour_bits = video::foreground_bits & ~video::bright;

// An escape leads to after_escape, a bracket from there to parameters, and a double quote to
// quoted until the next one. A final character returns to text.
enum class Stage { text, after_escape, parameters, quoted };

struct DriverState {
    Stage stage = Stage::text;
    std::vector<int> parameters;  // one that is left out is 0
    char previous = 0;            // in the sequence
    video::Attribute attribute = video::plain;
    video::Position saved_position;
};

DriverState driver_state;

// A count or a position: 1 unless it says more.
int parameter(std::size_t index) {
    const std::vector<int>& parameters = driver_state.parameters;
    // The sequence ESC[;5H collects 0 and 5. The 0 counts as 1, so the cursor goes to row 0,
    // column 4, counted from 0.
    return index < parameters.size() ? std::max(parameters[index], 1) : 1;
}

void move_to(int row, int column) {
    // Moves stop at the edges: 9999 rows up from row 10 gives row 0.
    bios::move_cursor({.row = std::clamp(row, 0, video::rows - 1),
                       .column = std::clamp(column, 0, video::columns - 1)});
}

void erase_screen() {
    bios::scroll_up({}, 0, driver_state.attribute);
    move_to(0, 0);
}

void set_renditions() {
    // Codes build on each other from left to right: 0;1;31 gives plain, then bright, then red with
    // the bright bit kept. ESC[m alone holds one 0 and so resets.
    for (const int code : driver_state.parameters) {
        driver_state.attribute = with_rendition(driver_state.attribute, code);
    }
}

void act_out(char command) {
    const auto [row, column] = bios::cursor();
    switch (command) {
        case 'A': move_to(row - parameter(0), column); break;
        case 'B': move_to(row + parameter(0), column); break;
        case 'C': move_to(row, column + parameter(0)); break;
        case 'D': move_to(row, column - parameter(0)); break;
        case 'H':
        case 'f': move_to(parameter(0) - 1, parameter(1) - 1); break;
        case 'J': erase_screen(); break;
        case 'K': bios::write_cells({' ', driver_state.attribute}, video::columns - column); break;
        case 'm': set_renditions(); break;
        case 's': driver_state.saved_position = {row, column}; break;
        case 'u': bios::move_cursor(driver_state.saved_position); break;
    }
}

void collect(char character) {
    std::vector<int>& parameters = driver_state.parameters;
    if (is_digit(character)) {
        parameters.back() =
            static_cast<int>(append_digit(parameters.back(), character, max_parameter_value));
    } else if (character == ';') {
        // A run of semicolons cannot grow the list past its limit.
        if (parameters.size() < max_parameters) parameters.push_back(0);
    } else if (character == '"') {
        driver_state.stage = Stage::quoted;
    } else if (character != '=' && character != '?') {
        // Screen files often end a list of colours with a semicolon, and mean no reset by it.
        if (driver_state.previous == ';') parameters.pop_back();
        // For 31;m the list was 31 and 0, and the 0 has just been dropped.
        driver_state.stage = Stage::text;
        act_out(character);
    }
    driver_state.previous = character;
}

// The wrap is a line feed like any other, so that a hook can keep it inside its window.
void draw(char character) {
    // Writing a cell leaves the cursor where it is, so it has to be moved afterwards.
    bios::write_cells({character, driver_state.attribute}, 1);
    const auto [row, column] = bios::cursor();
    if (column + 1 < video::columns) return move_to(row, column + 1);
    bios::teletype('\r');
    bios::teletype('\n');
}

void show(char character) {
    if (character == '\t') {
        // At column 10 this is 8 - 2 = 6 blanks, up to column 16. Each goes through the normal
        // path, so it can wrap and is transcribed as a blank.
        const int blanks = tab_width - bios::cursor().column % tab_width;
        for (int count = 0; count < blanks; ++count) show(' ');
        return;
    }
    contains("\a\b\r\n", {&character, 1}) ? bios::teletype(character) : draw(character);
    transcribe({&character, 1});
}

}  // namespace

video::Attribute with_rendition(video::Attribute attribute, int code) {
    if (code >= first_foreground && code <= last_foreground) {
        // The sequence and the screen number red and blue the other way round: 31 is colour 1 here
        // and becomes 4.
        return (attribute & ~colour_bits) | video::swap_red_and_blue(code - first_foreground);
    }
    if (code >= first_background && code <= last_background) {
        const int colour = video::swap_red_and_blue(code - first_background);
        return (attribute & ~video::background_bits) | colour << video::background_shift;
    }
    switch (code) {
        case reset: return video::plain;
        case bold: return attribute | video::bright;
        case blinking: return attribute | video::blink;
        // Fixed colours: earlier colours, brightness and blinking are lost.
        case reversed: return video::attribute(video::black, video::light_grey);
        case concealed: return video::attribute(video::black, video::black);
        default: return attribute;
    }
}

void put(char character) {
    Stage& stage = driver_state.stage;
    // An escape starts over from any stage, even inside quotes.
    if (character == escape) {
        stage = Stage::after_escape;
    } else if (stage == Stage::after_escape && character == '[') {
        stage = Stage::parameters;
        driver_state.parameters = {0};
        driver_state.previous = character;
    } else if (stage == Stage::parameters && character >= ' ') {
        collect(character);
    } else if (stage == Stage::quoted && character != '\n') {
        if (character == '"') stage = Stage::parameters;
    } else {
        // Reached by plain text, by a character other than the bracket after an escape, and by a
        // control character that breaks off a sequence. The character is shown, and what was
        // collected is not acted on.
        stage = Stage::text;
        show(character);
    }
}

}  // namespace dos::ansi_driver
