// The local screen: 80x25 cells of code page 437, and the video BIOS that draws on them.
// Rows and columns count from 0 here.
#pragma once

#include <cstdint>

namespace pc::video {

inline constexpr int columns = 80;
inline constexpr int rows = 25;

// Bits 0-3 the foreground, bits 4-6 the background, bit 7 blink.
using Attribute = std::uint8_t;

// clang-format off
enum Colour : Attribute {
    black,     blue,       green,       cyan,       red,       magenta,       brown,  light_grey,
    dark_grey, light_blue, light_green, light_cyan, light_red, light_magenta, yellow, white,
};
// clang-format on

inline constexpr Attribute plain = light_grey;
inline constexpr Attribute foreground_bits = 0x0F;
inline constexpr Attribute bright = 0x08;
inline constexpr Attribute background_bits = 0x70;
inline constexpr int background_shift = 4;
inline constexpr Attribute blink = 0x80;

constexpr Attribute attribute(Colour foreground, Colour background) {
    return static_cast<Attribute>(background << background_shift | foreground);
}

// ANSI counts its eight colours with the red and the blue bit changed over; this goes both ways.
constexpr int swap_red_and_blue(int colour) {
    return (colour & 2) | (colour & 1) << 2 | (colour & 4) >> 2;
}

struct Cell {
    char character = ' ';
    Attribute attribute = plain;

    bool operator==(const Cell&) const = default;
};

struct Position {
    int row = 0;
    int column = 0;

    bool operator==(const Position&) const = default;
};

// Both corners belong to the area.
struct Area {
    int top = 0;
    int left = 0;
    int bottom = rows - 1;
    int right = columns - 1;
};

enum class CursorShape { normal, block };

// BIOS functions behind `video_vector`, by AH. There is one page.
inline constexpr std::uint8_t bios_set_cursor = 0x02;  // to row DH, column DL
inline constexpr std::uint8_t bios_get_cursor = 0x03;  // gives row DH, column DL
inline constexpr std::uint8_t bios_scroll_up = 0x06;  // AL lines (0 clears) of CH,CL-DH,DL, fill BH
inline constexpr std::uint8_t bios_read_cell = 0x08;  // gives character AL, attribute AH
inline constexpr std::uint8_t bios_write_cell = 0x09;  // character AL, attribute BL, CX times
inline constexpr std::uint8_t bios_teletype = 0x0E;    // character AL; acts out BEL, BS, CR and LF

// Direct access, past the BIOS and its hooks. A position off the screen is ignored.
Cell cell_at(Position position);
void put_cell(Position position, Cell cell);
Position cursor();
void move_cursor(Position position);
void set_cursor_shape(CursorShape shape);
void scroll_up(Area area, int lines, Attribute fill);  // 0 lines clears the area
void ring_bell();

// A terminal too short for the whole screen shows the part that holds the cursor. A program with a
// status area at the bottom asks for its rows to stay in view instead, below the part of the
// others that holds the cursor.
void keep_bottom_rows_in_view(int count);

}  // namespace pc::video
