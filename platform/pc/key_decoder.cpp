/*
 * Decodes the first key in a run of terminal bytes and tells how many bytes it took. Bytes that
 * begin with ESC go through the escape forms, the others through UTF-8 and the code page. A length
 * of 0 means that the key is still incomplete; once no more bytes may come, a fallback settles it
 * with what is there.
 */
#include "platform/pc/key_decoder.h"

#include <algorithm>
#include <charconv>

#include "platform/pc/code_page.h"

namespace pc::keyboard {
namespace {

using namespace std::string_view_literals;

// The characters of the keys in the order of their scan codes, unshifted and shifted.
constexpr std::string_view key_caps[] = {
    "\0\0331234567890-=\b\tqwertyuiop[]\r\0asdfghjkl;'`\0\\zxcvbnm,./\0\0\0 "sv,
    "\0\0!@#$%^&*()_+\0\0QWERTYUIOP{}\0\0ASDFGHJKL:\"~\0|ZXCVBNM<>?"sv,
};

// A zero letter or number means that the key has no such form. Keys without a code of their own
// for Ctrl or Alt fall back to the plain one.
struct SpecialKey {
    char letter;  // as in ESC [ A and ESC O A
    int number;   // as in ESC [ 5 ~
    KeyCode plain;
    KeyCode with_ctrl = plain;
    KeyCode with_alt = plain;
};

constexpr SpecialKey special_keys[] = {
    {'A', 0, key::up, key::ctrl_up},
    {'B', 0, key::down, key::ctrl_down},
    {'C', 0, key::right, key::ctrl_right},
    {'D', 0, key::left, key::ctrl_left},
    {'H', 1, key::home, key::ctrl_home},
    {0, 2, key::insert, key::ctrl_insert},
    {0, 3, key::del, key::ctrl_del, key::alt_del},
    {'F', 4, key::end, key::ctrl_end},
    {0, 5, key::page_up, key::ctrl_page_up},
    {0, 6, key::page_down, key::ctrl_page_down},
    {0, 7, key::home, key::ctrl_home},
    {0, 8, key::end, key::ctrl_end},
    {'P', 11, key::function(1)},
    {'Q', 12, key::function(2)},
    {'R', 13, key::function(3)},
    {'S', 14, key::function(4)},
    {0, 15, key::function(5)},
    {0, 17, key::function(6)},
    {0, 18, key::function(7)},
    {0, 19, key::function(8)},
    {0, 20, key::function(9)},
    {0, 21, key::function(10)},
};

// A sequence's second number is one more than the sum of these.
constexpr int alt_held = 2;
// Shift has the remaining low bit, 1, and is ignored. A second number of 5 means 5 - 1 = 4, Ctrl
// alone.
constexpr int ctrl_held = 4;

constexpr KeyCode ctrl_at = extended_key(0x03);              // the key that sends NUL
constexpr std::string_view console_function_key = "\x1b[[";  // and A to E, on the Linux console
constexpr std::string_view prefixed_alt_del = "\x1b\x1b[3~";
constexpr std::size_t introducer_length = 2;
// Bounds how long an unfinished sequence can hold back the keys behind it.
constexpr std::size_t longest_sequence = 32;
constexpr DecodedKey incomplete = {};
constexpr DecodedKey lone_escape = {key::escape, 1};

bool is_letter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool is_parameter_byte(char byte) {
    return byte >= ' ' && byte <= '?';
}

// Stops at the first byte that is no digit, so "5;3" gives 5. Without digits, or on overflow, the
// number stays 0.
int leading_number(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// ESC [ 1 ; 5 A has final byte 'A' and held = 4, so it gives ctrl_up. A missing second number
// counts as 1, nothing held. Alt wins when Ctrl is held too.
KeyCode special_key(std::string_view parameters, char final_byte) {
    const int number = leading_number(parameters);
    if (final_byte == 'u' && number == key::escape) return key::escape;

    const std::size_t separator = parameters.find(';');
    const int held = separator == parameters.npos
                         ? 0
                         : std::max(leading_number(parameters.substr(separator + 1)), 1) - 1;
    for (const SpecialKey& key : special_keys) {
        // The test against 0 keeps a `~` without a number from matching the arrows, whose number
        // is 0.
        if (final_byte == '~' ? number == key.number && number != 0 : final_byte == key.letter) {
            return held & alt_held ? key.with_alt : held & ctrl_held ? key.with_ctrl : key.plain;
        }
    }
    // An unknown sequence gives key 0, but its bytes are still consumed, so they do not turn up as
    // typed characters.
    return 0;
}

// ESC, `[` or `O`, numbers, and a final byte. Any other byte breaks it off and is a key itself.
DecodedKey decode_sequence(std::string_view bytes) {
    std::size_t end = introducer_length;
    while (end < bytes.size() && is_parameter_byte(bytes[end])) ++end;
    if (end == bytes.size()) return end < longest_sequence ? incomplete : DecodedKey{0, end};
    if (bytes[end] < '@' || bytes[end] > '~') return {0, end};
    const std::string_view parameters = bytes.substr(introducer_length, end - introducer_length);
    return {special_key(parameters, bytes[end]), end + 1};
}

// Needs bytes that start with the prefix. ESC [ [ C gives function key 3 and takes four bytes.
DecodedKey decode_console_function_key(std::string_view bytes) {
    if (bytes == console_function_key) return incomplete;
    const char letter = bytes[console_function_key.size()];
    const bool known = letter >= 'A' && letter <= 'E';
    return {known ? key::function(letter - 'A' + 1) : KeyCode{0}, console_function_key.size() + 1};
}

// ESC and a letter stand for Alt with that key: for 'a' the result is the extended key of scan
// code 30. Otherwise only the ESC is taken, and what follows is decoded as keys of its own.
DecodedKey decode_alt_letter(std::string_view bytes, DecodingRules rules) {
    if (!rules.alt_letters || bytes.size() < 2 || !is_letter(bytes[1])) return lone_escape;
    return {extended_key(scan_code_of(bytes[1])), 2};
}

DecodedKey decode_escape(std::string_view bytes, DecodingRules rules) {
    // A lone ESC is also a beginning of this sequence, so it returns here; past this line there
    // are at least two bytes and bytes[1] can be read.
    if (prefixed_alt_del.starts_with(bytes) && bytes != prefixed_alt_del) return incomplete;
    if (bytes.starts_with(prefixed_alt_del)) return {key::alt_del, prefixed_alt_del.size()};
    // Has to come before the general form, which would take the second `[` for a final byte and
    // leave the letter behind as a typed key.
    if (bytes.starts_with(console_function_key)) return decode_console_function_key(bytes);
    if (bytes[1] == '[' || bytes[1] == 'O') return decode_sequence(bytes);
    return decode_alt_letter(bytes, rules);
}

DecodedKey decode_character(std::string_view bytes) {
    switch (bytes.front()) {
        case '\0': return {ctrl_at, 1};
        case key::rubout: return {key::backspace, 1};
    }
    const auto [character, length] = decode_utf8(bytes);
    // The cast keeps codes from 0x80 up positive where char is signed. A length of 0 passes
    // through as incomplete.
    return {static_cast<unsigned char>(character), length};
}

}  // namespace

// `bytes` must not be empty. With more_may_come false the length is at least 1: ESC [ alone gives
// the escape key and leaves the `[`, while a cut-off UTF-8 character becomes one '?' that takes
// all the bytes.
DecodedKey decode_key(std::string_view bytes, DecodingRules rules) {
    const bool escaped = bytes.front() == key::escape;
    const DecodedKey decoded = escaped ? decode_escape(bytes, rules) : decode_character(bytes);
    if (decoded.length > 0 || rules.more_may_come) return decoded;
    return escaped ? decode_alt_letter(bytes, rules) : DecodedKey{decoded.key, bytes.size()};
}

// A position in either row is the scan code, so 'a' and 'A' both give 30. A character on neither
// row gives 0.
std::uint8_t scan_code_of(char character) {
    for (const std::string_view caps : key_caps) {
        const std::size_t scan_code = caps.find(character);
        if (scan_code != caps.npos) return static_cast<std::uint8_t>(scan_code);
    }
    return 0;
}

}  // namespace pc::keyboard
