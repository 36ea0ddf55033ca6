// The editor of every typed answer. The end of the call ends the program here, with exit code 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dbase/table.h"
#include "platform/pc/keyboard.h"

namespace door {

// An answer wider than this gets no frame, and its existing value is not shown.
inline constexpr int widest_frame = 50;

// A date is typed in any of the kit's forms, so it has the room of the longest.
inline constexpr int date_answer_width = dbase::longest_date_length;

// What a box gave back. It is `kept` when the box started from an existing value and Enter came
// before any key that changed the text: the value then stays as it was, also where the box could
// not show it or give it back, such as a number written with an exponent that has no room written
// out.
struct Answer {
    std::string text;
    bool kept = false;
};

// Gives exactly `width` characters, or for a date `date_answer_width` if that is more. `type` is a
// field type: a numeric one admits numbers only, a minus in front and one point, and a logical one
// T, F, Y, N and ? (given in upper case); what is not such a value when Enter is pressed, no digit
// included, comes back blank. With an `existing` value the editor starts from it, a number without
// its leading blanks, or written out if another program wrote it with an exponent. An existing date
// is given in its stored form and edited as mm/dd/yy, or as it is stored if it is no date, with the
// kit's message beside the frame. It comes back in its stored form, and a year whose two digits are
// left as shown keeps its century: what is no date in that century comes back blank, as no date.
Answer input_answer(int width, char type = dbase::character_field, int decimals = 0,
                    std::optional<std::string_view> existing = std::nullopt);

// The text of `input_answer`, for an answer that starts from nothing to keep.
std::string input_field(int width, char type = dbase::character_field, int decimals = 0);

// `input_field` for a whole number (0 for no answer) and for one letter (in upper case).
std::int32_t input_number(int digits);
char input_letter();

// Reads the rest of a number whose first digit has been pressed. 0 when `first_key` is no digit.
std::int32_t read_typed_number(pc::KeyCode first_key, std::int32_t maximum);

// Insert or overwrite: kept from one answer to the next, and shown by the local cursor's shape.
bool insert_mode();
void set_insert_mode(bool on);

}  // namespace door
