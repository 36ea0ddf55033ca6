#include "manager/number_entry.h"

#include <algorithm>
#include <limits>
#include <string>

#include "manager/line_editor.h"
#include "manager/screen.h"
#include "platform/dos/text.h"

namespace manager {

std::int16_t read_int_input(int width) {
    constexpr std::int32_t largest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::min(read_long_input(width), largest));
}

std::int32_t read_long_input(int width) {
    return dos::text_to_long(edit_field_line({width, LineKind::number}));
}

std::int32_t read_digit_entry(pc::KeyCode first_key, std::int32_t maximum) {
    if (!dos::is_digit(first_key)) return 0;
    std::string digits(1, static_cast<char>(first_key));
    dos::write_text(digits);

    while (!digits.empty()) {
        const pc::KeyCode key = read_key();
        if (key == pc::key::enter) break;
        if (key == pc::key::backspace) {
            digits.pop_back();
            rub_out();
        } else if (dos::is_digit(key) && digits.size() < record_number_digits &&
                   dos::text_to_long(digits + static_cast<char>(key)) <= maximum) {
            digits += static_cast<char>(key);
            dos::put_character(digits.back());
        }
    }
    return std::min(dos::text_to_long(digits), maximum);
}

}  // namespace manager
