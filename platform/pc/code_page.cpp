/*
 * Translates between code page bytes and UTF-8 through two glyph tables, with plain ASCII passing
 * between them unchanged. Encoding looks a byte up by index; decoding assembles a code point and
 * searches the upper table for it.
 */
#include "platform/pc/code_page.h"

#include <bit>

namespace pc {
namespace {

constexpr std::u16string_view control_glyphs = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

constexpr std::size_t first_upper = 0x7F;
constexpr std::u16string_view upper_glyphs =
    u"⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// The tables must meet the ASCII range exactly: 32 control glyphs, then 127 + 129 = 256.
static_assert(control_glyphs.size() == ' ' && first_upper + upper_glyphs.size() == 256);

// A UTF-8 character is a lead byte, whose leading ones count its bytes, and tails of six bits each.
constexpr unsigned tail_mark = 0x80;
constexpr unsigned tail_bits = 6;
constexpr unsigned tail_mask = 0x3F;
constexpr unsigned lead_of_two = 0xC0;
constexpr unsigned lead_of_three = 0xE0;
constexpr unsigned first_of_two_bytes = 0x80;
constexpr unsigned first_of_three_bytes = 0x800;
constexpr std::size_t longest_character = 4;

char16_t glyph(unsigned char code) {
    if (code < control_glyphs.size()) return control_glyphs[code];
    return code < first_upper ? code : upper_glyphs[code - first_upper];
}

char tail(unsigned bits) {
    return static_cast<char>(tail_mark | (bits & tail_mask));
}

// For U+00E9 the match is at index 3, which gives 0x7F + 3 = 0x82. Index 0 is passed over, so the
// glyph of 0x7F becomes '?', as control glyphs do.
char character_for(char32_t code_point) {
    for (std::size_t index = 1; index < upper_glyphs.size(); ++index) {
        if (upper_glyphs[index] == code_point) return static_cast<char>(first_upper + index);
    }
    return '?';
}

}  // namespace

void append_glyph(std::string& utf8, char character) {
    const unsigned code_point = glyph(static_cast<unsigned char>(character));
    if (code_point < first_of_two_bytes) {
        utf8 += static_cast<char>(code_point);
    } else if (code_point < first_of_three_bytes) {
        // U+00E9 becomes 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
        utf8 += {static_cast<char>(lead_of_two | code_point >> tail_bits), tail(code_point)};
    } else {
        utf8 += {static_cast<char>(lead_of_three | code_point >> 2 * tail_bits),
                 tail(code_point >> tail_bits), tail(code_point)};
    }
}

DecodedCharacter decode_utf8(std::string_view utf8) {
    if (utf8.empty()) return {};
    const auto lead = static_cast<unsigned char>(utf8.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {utf8.front(), 1};
    // A stray tail or an impossible lead still has length 1, so a caller can step past it.
    if (length == 1 || length > longest_character) return {.length = 1};

    char32_t code_point = lead & (0xFFu >> length);
    for (std::size_t index = 1; index < length; ++index) {
        if (index == utf8.size()) return {};
        const auto byte = static_cast<unsigned char>(utf8[index]);
        // The byte that breaks the character off is not counted: C3 41 gives '?' with length 1,
        // and 41 is left to be decoded as 'A'.
        if ((byte & ~tail_mask) != tail_mark) return {.length = index};
        code_point = code_point << tail_bits | (byte & tail_mask);
    }
    return {character_for(code_point), length};
}

}  // namespace pc
