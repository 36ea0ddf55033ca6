// The vector table, the interrupt flag and the one way to wait.
//
// There is one thread. A hardware interrupt that is due runs its handler at the next safe point: a
// port access, enabling interrupts, a software interrupt or a wait.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace pc {

// What a software interrupt takes and gives back.
struct Registers {
    std::uint8_t ah = 0, al = 0;
    std::uint8_t bh = 0, bl = 0;
    std::uint8_t ch = 0, cl = 0;
    std::uint8_t dh = 0, dl = 0;
    bool carry = false;
    bool zero = false;
    std::string_view text = {};  // the bytes that a call passes or answers by address

    std::uint16_t ax() const { return static_cast<std::uint16_t>(ah << 8 | al); }
    std::uint16_t cx() const { return static_cast<std::uint16_t>(ch << 8 | cl); }
    std::uint16_t dx() const { return static_cast<std::uint16_t>(dh << 8 | dl); }
    void set_ax(unsigned value) { split(value, ah, al); }
    void set_cx(unsigned value) { split(value, ch, cl); }
    void set_dx(unsigned value) { split(value, dh, dl); }

private:
    static void split(unsigned value, std::uint8_t& high, std::uint8_t& low) {
        high = static_cast<std::uint8_t>(value >> 8);
        low = static_cast<std::uint8_t>(value);
    }
};

// A handler chains by calling the one it replaced. Hardware handlers ignore the registers.
using InterruptHandler = void (*)(Registers&);

inline constexpr std::uint8_t timer_vector = 0x08;
inline constexpr std::uint8_t video_vector = 0x10;
inline constexpr std::uint8_t serial_vector = 0x14;
inline constexpr std::uint8_t keyboard_vector = 0x16;
inline constexpr std::uint8_t dos_vector = 0x21;
inline constexpr std::uint8_t break_vector = 0x23;
inline constexpr std::uint8_t multiplex_vector = 0x2F;

// Never null: a vector that nobody has set holds a handler that does nothing.
InterruptHandler get_int_vector(std::uint8_t vector);
void set_int_vector(std::uint8_t vector, InterruptHandler handler);

// A software interrupt; gives the registers as the handler left them.
Registers call_interrupt(std::uint8_t vector, Registers registers);

void disable_interrupts();
void enable_interrupts();

// Keeps interrupts off for a scope, and puts the flag back as it was.
class InterruptsOff {
public:
    InterruptsOff();
    ~InterruptsOff();
    InterruptsOff(const InterruptsOff&) = delete;
    InterruptsOff& operator=(const InterruptsOff&) = delete;

private:
    bool were_enabled_;
};

// Sends pending output, paints the screen, sleeps until a key, a byte, room on the line, a signal
// or the next tick, and serves what is then due. It may return early; callers test and wait again.
// After some seconds of silence it may sleep through a few ticks, which are then served together.
void wait_for_interrupt();

// Waits that long; interrupts are served meanwhile.
void delay(std::chrono::milliseconds time);

// A signal is Ctrl-Break. It goes to the handler on `break_vector`, or waits until there is one.
// This tells whether one has ever come.
bool break_requested();

}  // namespace pc
