// What a terminal shows, according to an emulator that is not ours.
#pragma once

#include <string>
#include <string_view>

struct VTerm;

namespace test {

enum class Terminal {
    sysop,   // UTF-8
    caller,  // code page 437; a clear also homes the cursor, and ESC[s saves no colours
};

// ANSI's numbering.
enum class Ink { black, red, green, yellow, blue, magenta, cyan, white, unset };

// Rows and columns count from 1.
struct Place {
    int row = 1;
    int column = 1;

    bool operator==(const Place&) const = default;
};

struct Look {
    Ink foreground = Ink::unset;
    Ink background = Ink::unset;
    bool bright = false;
    bool blink = false;
};

class Screen {
public:
    explicit Screen(Terminal kind, int rows = 25, int columns = 80);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    void feed(std::string_view bytes);

    // As UTF-8, without trailing blanks.
    std::string row(int number) const;
    std::string text() const;

    bool shows(std::string_view part) const { return text().find(part) != std::string::npos; }
    Place cursor() const;
    Look look(Place place) const;

private:
    void feed_from_board(char byte);
    void write(std::string_view utf8);

    Terminal kind_;
    int rows_;
    int columns_;
    VTerm* terminal_;
    std::string sequence_;  // an escape sequence that is not complete yet
    Place saved_;
};

}  // namespace test
