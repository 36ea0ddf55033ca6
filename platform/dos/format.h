// The one formatter behind every printf format of the system.
//
// It knows %d %i %u %x %X %o %c %s and %%, the flags - 0 + and blank, widths and precisions (also
// as *), and passes over the size letters F, N, h and l. The text of a %s ends at its first NUL.
//
// Formats come from a file that the sysop edits, so none can do harm: a conversion that is unknown,
// or whose argument is missing or of the wrong kind, comes out as it was written, and widths are
// bounded.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace dos {

class FormatArgument {
public:
    FormatArgument(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
    FormatArgument(std::string_view text) : value_(text) {}
    FormatArgument(const std::string& text) : value_(std::string_view(text)) {}
    FormatArgument(const char* text) : value_(std::string_view(text)) {}

    // Null when the argument is of the other kind.
    const std::int64_t* number() const { return std::get_if<std::int64_t>(&value_); }
    const std::string_view* text() const { return std::get_if<std::string_view>(&value_); }

private:
    std::variant<std::int64_t, std::string_view> value_;
};

std::string format_list(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

std::string format(std::string_view pattern, const auto&... arguments) {
    return format_list(pattern, {FormatArgument(arguments)...});
}

}  // namespace dos
