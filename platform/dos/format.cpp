/*
 * Expands printf patterns into a string without trusting the pattern to fit its arguments. `run`
 * copies plain text and hands each percent sign to `convert`, which reads flags, sizes and letter,
 * takes an argument and appends the result. The pattern and the arguments are both used up from
 * the front, so the order of reading decides which argument goes where. A conversion that fails
 * must not have added any output, because `run` then copies its source text instead.
 */
#include "platform/dos/format.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

#include "platform/dos/text.h"

namespace dos {
namespace {

// Wider than any field of a table.
constexpr std::int64_t max_width = 1024;

// What stands between the percent sign and the letter. A missing precision differs from 0: it
// leaves a text whole and lets zero padding work.
struct Conversion {
    bool left_aligned = false;
    bool zero_padded = false;
    char positive_sign = 0;
    std::size_t width = 0;
    std::optional<std::size_t> precision;
};

// Serves for one pattern: `run` moves the output away. The pattern and arguments are only viewed,
// so they must outlive it.
class Formatter {
public:
    Formatter(std::string_view pattern, std::span<const FormatArgument> arguments)
        : rest_(pattern), arguments_(arguments) {}

    std::string run() && {
        for (std::size_t percent; (percent = rest_.find('%')) != std::string_view::npos;) {
            output_.append(rest_.substr(0, percent));
            const std::string_view written = rest_.substr(percent);
            rest_ = written.substr(1);
            // What `convert` has read is the difference of the two lengths. From "%5q" it reads
            // "%5" and stops at the unknown letter, so "%5" is copied here and "q" follows as
            // plain text.
            if (!convert()) output_.append(written.substr(0, written.size() - rest_.size()));
        }
        output_.append(rest_);
        return std::move(output_);
    }

private:
    bool accept(char character) {
        if (!rest_.starts_with(character)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // An argument of the wrong kind is used up too, so that the later ones keep their places.
    const FormatArgument* next_argument() {
        if (arguments_.empty()) return nullptr;
        const FormatArgument* argument = &arguments_.front();
        arguments_ = arguments_.subspan(1);
        return argument;
    }

    const std::int64_t* next_number() {
        const FormatArgument* argument = next_argument();
        return argument ? argument->number() : nullptr;
    }

    void read_flags(Conversion& conversion) {
        for (;;) {
            if (accept('-')) {
                conversion.left_aligned = true;
            } else if (accept('0')) {
                conversion.zero_padded = true;
            } else if (accept('+')) {
                conversion.positive_sign = '+';
            } else if (accept(' ')) {
                // A plus sign wins over a blank, whichever comes first.
                if (!conversion.positive_sign) conversion.positive_sign = ' ';
            } else {
                return;
            }
        }
    }

    // A width or a precision; nothing when it is a star without a number to go with it.
    std::optional<std::int64_t> read_count() {
        if (accept('*')) {
            const std::int64_t* number = next_number();
            if (!number) return std::nullopt;
            // The bound also makes the later negation of a width harmless, as the lowest 64-bit
            // number has no positive twin.
            return std::clamp(*number, -max_width, max_width);
        }
        // Without digits the count is 0, so "%.s" prints no text at all.
        std::int64_t count = 0;
        for (; !rest_.empty() && is_digit(rest_.front()); rest_.remove_prefix(1)) {
            count = append_digit(count, rest_.front(), max_width);
        }
        return count;
    }

    bool read_sizes(Conversion& conversion) {
        // Width before precision, since each star takes the next argument. The checks wait until
        // the size letters are passed, so that `convert` still finds the conversion letter after a
        // bad star.
        const auto width = read_count();
        const auto precision = accept('.') ? read_count() : -1;
        while (accept('l') || accept('F') || accept('h') || accept('N')) continue;
        if (!width || !precision) return false;

        // A negative width from a star means left alignment: -8 gives width 8. A negative
        // precision counts as none.
        if (*width < 0) conversion.left_aligned = true;
        conversion.width = std::max(*width, -*width);
        if (*precision >= 0) conversion.precision = *precision;
        return true;
    }

    bool convert() {
        if (accept('%')) {
            output_ += '%';
            return true;
        }
        Conversion conversion;
        read_flags(conversion);
        const bool sizes_known = read_sizes(conversion);
        // An unknown letter stays unread and takes no argument, though stars before it have taken
        // theirs.
        if (rest_.empty() || !contains("sdiuxXoc", rest_.substr(0, 1))) return false;

        const char letter = rest_.front();
        rest_.remove_prefix(1);
        const FormatArgument* argument = next_argument();
        // The argument is already taken here, even if the sizes were bad, so the next conversion
        // gets its own.
        return sizes_known && argument && put_argument(conversion, letter, *argument);
    }

    bool put_argument(const Conversion& conversion, char letter, const FormatArgument& argument) {
        if (letter == 's') {
            const std::string_view* text = argument.text();
            if (!text) return false;
            // The precision cuts before the search for a NUL: "%.3s" of "abcdef" gives "abc".
            const std::size_t most = conversion.precision.value_or(text->size());
            put_padded(conversion, before_first(text->substr(0, most), '\0'));
            return true;
        }
        if (!argument.number()) return false;
        if (letter == 'c') {
            put_padded(conversion, std::string(1, static_cast<char>(*argument.number())));
        } else {
            put_number(conversion, letter, *argument.number());
        }
        return true;
    }

    void put_padded(const Conversion& conversion, std::string_view text) {
        // The smaller of the two is subtracted, since an unsigned difference would wrap for a text
        // longer than the width. Such a text is never cut.
        const std::size_t padding = conversion.width - std::min(conversion.width, text.size());
        if (padding > 0 && !conversion.left_aligned) output_.append(padding, ' ');
        output_.append(text);
        if (padding > 0 && conversion.left_aligned) output_.append(padding, ' ');
    }

    void put_number(const Conversion& conversion, char letter, std::int64_t number) {
        const bool is_signed = letter == 'd' || letter == 'i';
        std::string text = digits_of(number, letter, is_signed);
        // As in C, a zero with precision 0 has no digits, but its sign and padding remain: "%+.0d"
        // gives "+".
        if (number == 0 && conversion.precision == 0u) text.clear();

        const char sign = !is_signed ? '\0' : number < 0 ? '-' : conversion.positive_sign;
        std::size_t digits = conversion.precision.value_or(0);
        // Zero padding is done as a digit count, so that the zeros come after the sign: "%05d" of
        // -42 asks for 4 digits and gives "-0042". Left alignment or a precision switches it off.
        // The sign takes its place only from a width above 0, as 0 - 1 would wrap.
        if (conversion.zero_padded && !conversion.left_aligned && !conversion.precision) {
            digits = conversion.width - (sign && conversion.width > 0 ? 1 : 0);
        }
        if (text.size() < digits) text.insert(0, digits - text.size(), '0');
        if (sign) text.insert(0, 1, sign);
        put_padded(conversion, text);
    }

    // Taken as unsigned, a negative number has the 32 bits of the system's widest.
    static std::string digits_of(std::int64_t number, char letter, bool is_signed) {
        std::uint64_t magnitude = static_cast<std::uint64_t>(number);
        // So -1 as %x gives "ffffffff". Negating after the change to unsigned also works for the
        // lowest 64-bit number. Positive numbers keep all their bits.
        if (number < 0) magnitude = is_signed ? 0 - magnitude : static_cast<std::uint32_t>(number);

        const int base = letter == 'o' ? 8 : upper_case(letter) == 'X' ? 16 : 10;
        // The longest case, 64 bits in octal, needs 22 digits. `to_chars` adds no NUL, hence the
        // view up to `end`.
        char buffer[24];
        char* const end = std::to_chars(buffer, std::end(buffer), magnitude, base).ptr;
        const std::string_view digits(buffer, end);
        return letter == 'X' ? to_upper(digits) : std::string(digits);
    }

    std::string_view rest_;
    std::span<const FormatArgument> arguments_;
    std::string output_;
};

}  // namespace

std::string format_list(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    return Formatter(pattern, arguments).run();
}

}  // namespace dos
