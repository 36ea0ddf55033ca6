/*
 * Turns the bytes of an input into key codes. A byte below 128 is its own key; a higher one picks
 * from `answers` and then `extended_keys`, taken as one list. The random run is made as bytes too
 * and goes through the same table, and its generator is seeded from the input, so an input gives
 * the same keys each time. A new entry in either list shifts the meaning of the bytes after it.
 */
#include "bench/fuzz/harness/keys.h"

#include <random>

namespace fuzz {
namespace {

namespace key = pc::key;

// clang-format off
const Keys extended_keys = {
    key::up, key::down, key::left, key::right, key::home, key::end, key::page_up, key::page_down,
    key::insert, key::del, key::ctrl_left, key::ctrl_right, key::ctrl_home, key::ctrl_end,
    key::ctrl_page_up, key::ctrl_page_down, key::alt_del, key::alt_d, key::alt_y,
    key::up, key::down, key::left, key::right, key::end, key::del,
    key::alt_h, key::alt_n, key::alt_x, key::function(3), key::function(4), key::function(7),
    key::function(9), key::function(10), key::function(8)};

// Entries that are repeated come up more often.
const std::vector<std::string> answers = {
    "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r\r\r", "\r\r\r\r\r\r\r\r", "\033", "\033",
    "Y", "Y\r", "N\r", "A\r", "B\r", "/S\r", "0\r", "1\r", "1\r", "2\r", "3\r", "4\r",
    "7\r", "12\r", "99\r", "128\r", "-1\r", "1.5", "99999999999", "12/31/99\r", "02/30/00\r",
    "SMITH\r", "A.TXT\r", "..\\X\r", "%s%n", "SO\r\rT", "SO\r\rG", "XAT", "XCD", "XCA",
    "\b\b\b\b\b\b", std::string(40, ' '), std::string(79, 'x'), std::string(260, 'w'),
    "some words that come near to the end of a line, and so will soon be wrapped ",
    "\x8D\n", "\xE9", "\xFF"};
// clang-format on

constexpr std::size_t first_special = 128;
// Must stand below both lists, which are filled at start-up in the order of their definitions.
const std::size_t special_count = answers.size() + extended_keys.size();

constexpr std::string_view digits = "0111223456789.";
constexpr std::string_view editing_keys = "\b\b\t\n  \3\4\5\6\7\13\16\21\22\23\24\26\30\31\32\177";
constexpr int random_steps = 600;

// With 50 answers and 34 extended keys, byte 128 types a Return, 178 is the first extended key,
// and 212 begins again at the first answer. The characters of an answer are not looked up again,
// so "\xE9" arrives as that very key.
void add_keys(Keys& keys, pc::KeyCode byte) {
    if (byte < first_special) return keys.push_back(byte);

    const std::size_t index = (byte - first_special) % special_count;
    if (index >= answers.size()) return keys.push_back(extended_keys[index - answers.size()]);
    for (const unsigned char character : answers[index]) keys.push_back(character);
}

// Whatever would soon end the program is left out: Ctrl-A, the sysop's F8, and a Q by chance.
std::string random_bytes(std::mt19937& generator, const std::vector<std::string>& commands) {
    // Out of a hundred steps about 35 give a command, 13 a digit, 8 an editing key and 44 a
    // special byte.
    const auto one_of = [&](const auto& choices) { return choices[generator() % choices.size()]; };
    const auto percent = generator() % 100;
    if (percent < 35) return one_of(commands);
    if (percent < 48) return {one_of(digits)};
    if (percent < 56) return {one_of(editing_keys)};
    // The `- 1` leaves out the last special key, which is F8; it must therefore stay at the end of
    // `extended_keys`.
    return {static_cast<char>(first_special + generator() % (special_count - 1))};
}

}  // namespace

Keys keys_from(std::string_view bytes) {
    Keys keys;
    for (const unsigned char byte : bytes) add_keys(keys, byte);
    return keys;
}

Keys keys_and_more_from(std::string_view bytes, const std::vector<std::string>& commands) {
    std::seed_seq seed(bytes.begin(), bytes.end());
    std::mt19937 generator(seed);
    std::string all(bytes);
    for (int step = 0; step < random_steps; ++step) all += random_bytes(generator, commands);
    return keys_from(all);
}

}  // namespace fuzz
