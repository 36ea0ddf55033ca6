/*
 * Feeds terminal bytes to a fake host and checks which PC keys a program then gets from the BIOS
 * keyboard interrupt. Bytes go in through fake_host::type, a delay gives the decoder time to
 * settle sequences that could still go on, and waiting_keys empties the buffer for comparison. The
 * role given to power_on and the presence of a terminal decide whether keys arrive at all and how
 * an escape byte is read.
 */
#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/pc/interrupts.h"
#include "platform/pc/machine.h"
#include "tests/fake_host/fake_host.h"

namespace {

using namespace pc;
using namespace std::chrono_literals;
using Keys = std::vector<KeyCode>;

// Peeks before each read, and the zero flag ends the loop once the buffer is empty. A character is
// kept without its scan code, so A gives 0x41 and not 0x1E41; a key with no character keeps its
// whole code.
Keys waiting_keys() {
    Keys keys;
    while (!call_interrupt(keyboard_vector, {.ah = keyboard::bios_peek}).zero) {
        const Registers key = call_interrupt(keyboard_vector, {.ah = keyboard::bios_read});
        keys.push_back(key.al != 0 ? key.al : key.ax());
    }
    return keys;
}

// Terminals spell the same key in several ways, so rows repeat one key. Text becomes code page
// 437: é is 0x82, and € has no place there and gives a question mark, as does each broken UTF-8
// byte. The four line-end bytes make three Enters, because a CR with its LF counts once. Unknown
// or cut-off sequences give nothing, but the key after them must survive.
const std::pair<std::string_view, Keys> terminal_keys[] = {
    {"\33[A\33OB\33[C\33OD", {key::up, key::down, key::right, key::left}},
    {"\33[H\33OH\33[1~\33[7~", Keys(4, key::home)},
    {"\33[F\33OF\33[4~\33[8~", Keys(4, key::end)},
    {"\33[2~\33[3~\33[5~\33[6~", {key::insert, key::del, key::page_up, key::page_down}},
    {"\33[1;5D\33[1;5C\33[1;2C", {key::ctrl_left, key::ctrl_right, key::right}},
    {"\33[1;5H\33[1;5F\33[4;5~", {key::ctrl_home, key::ctrl_end, key::ctrl_end}},
    {"\33[5;5~\33[6;5~", {key::ctrl_page_up, key::ctrl_page_down}},
    {"\33[1;5A\33[1;5B\33[2;5~\33[3;5~",
     {extended_key(0x8D), extended_key(0x91), extended_key(0x92), extended_key(0x93)}},
    {"\33[3;3~\33\33[3~", Keys(2, key::alt_del)},
    {"\33h\33N\33x\33d\33y", {key::alt_h, key::alt_n, key::alt_x, key::alt_d, key::alt_y}},
    {"\33OP\33[11~\33[[A", Keys(3, key::function(1))},
    {"\33OS\33[15~\33[[E", {key::function(4), key::function(5), key::function(5)}},
    {"\33[17~\33[19~\33[21~", {key::function(6), key::function(8), key::function(10)}},
    {"\33", {key::escape}},
    {"\33\33\r", {key::escape, key::escape, key::enter}},
    {"\33\33[A", {key::escape, key::up}},
    {"\177\b\23\26", {key::backspace, key::backspace, key::ctrl('S'), key::ctrl('V')}},
    {"\r\r\n\n", Keys(3, key::enter)},
    {"éÜ░€😀", {0x82, 0x9A, 0xB0, '?', '?'}},
    {"\303a\200\303", {'?', 'a', '?', '?'}},
    {"\33[24~\33[200~a\33[~\33[99999999999999;99999999999999~\33[1\r", {'a', key::enter}},
};

TEST(Keyboard, TerminalKeysBecomePcKeysHoweverTheirBytesAreSplit) {
    power_on(Role::door);
    for (const auto& [bytes, keys] : terminal_keys) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        fake_host::type(bytes);
        // A lone escape byte may be the start of a sequence, so it becomes the Escape key only
        // after a pause. The 10 ms between single bytes below must stay shorter than that pause.
        delay(100ms);
        EXPECT_EQ(waiting_keys(), keys);
        // Only the last row is longer than this, so it is tested whole and not byte by byte.
        if (bytes.size() > 40) continue;

        for (const char byte : bytes) {
            fake_host::type({&byte, 1});
            delay(10ms);
        }
        delay(100ms);
        EXPECT_EQ(waiting_keys(), keys);
    }
}

TEST(Keyboard, ACharacterComesWithItsScanCodeAndAPeekLeavesIt) {
    power_on(Role::door);
    fake_host::type("A");
    EXPECT_EQ(call_interrupt(keyboard_vector, {.ah = keyboard::bios_peek}).ax(), 0x1E41);
    EXPECT_EQ(call_interrupt(keyboard_vector, {.ah = keyboard::bios_read}).ax(), 0x1E41);
    // The buffer is empty by now, and the read returns 0 instead of waiting for a key.
    EXPECT_EQ(call_interrupt(keyboard_vector, {.ah = keyboard::bios_read}).ax(), 0);
}

TEST(Keyboard, ALongPasteArrivesWholeThoughNobodyReadsForAWhile) {
    power_on(Role::door);
    Keys pasted;
    // This makes 6000 keys, far more than the 15 that a PC's own keyboard buffer holds.
    for (int count = 0; count < 3000; ++count) {
        fake_host::type("é\33[A");
        pasted.insert(pasted.end(), {0x82, key::up});
    }
    delay(5s);
    EXPECT_EQ(waiting_keys(), pasted);
}

TEST(Keyboard, RedirectedInputHasNoAltKeysAndEndsAfterItsLastKey) {
    fake_host::remove_terminal();
    power_on(Role::utility);
    // On a terminal, escape followed by a letter would be an Alt key. Here they stay two keys, and
    // the escape at the very end is delivered too.
    fake_host::type("\33Q\r\n\33");
    fake_host::close_terminal();
    delay(1s);
    // The input has ended, but the keyboard counts as attached until its last key is read, so this
    // check must come before waiting_keys.
    EXPECT_TRUE(keyboard::attached());
    EXPECT_EQ(waiting_keys(), (Keys{key::escape, 'Q', key::enter, key::escape}));
    EXPECT_FALSE(keyboard::attached());
}

TEST(Keyboard, ADoorWithoutATerminalTakesNoKeys) {
    fake_host::remove_terminal();
    power_on(Role::door);
    // With a terminal these bytes would be F5.
    fake_host::type("\33[15~");
    EXPECT_FALSE(keyboard::attached());
    EXPECT_EQ(waiting_keys(), Keys{});
}

}  // namespace
