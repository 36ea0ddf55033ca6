// The editor of every typed value: a box with cursor keys, or plain typing where no box fits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dbase/table.h"

namespace manager {

enum class LineKind { text, number, date, logical };

struct LineFormat {
    int width = 0;
    LineKind kind = LineKind::text;
    int decimals = 0;

    // The widest box that fits on a line behind a field's number and name.
    static constexpr int max_box_width = 58;

    // A date is typed in any of its forms, so its box is as wide as the longest.
    static constexpr int date_box_width = dbase::longest_date_length;

    bool boxed() const { return width <= max_box_width; }
};

LineFormat line_format_of(const dbase::field_info& field);

// What a box starts from in place of blanks. A message about the text goes beside the box, never
// in it: the box shows what is being edited.
struct Prefill {
    std::string text;
    std::string message = {};
};

// What was typed, in exactly `width` characters. It is `cut` when a character found no room, and
// nothing has been taken away since. It is `kept` when a box's prefill was left as it was: Enter
// came before any key that changed the text.
struct TypedLine {
    std::string text;
    bool cut = false;
    bool kept = false;
};

// Edits until Enter. Only a box takes a prefill. A number or a logical keeps the shape of one: a
// key that would break it is refused like one that finds no room.
TypedLine edit_typed_line(LineFormat format, const std::optional<Prefill>& edit_prefill = {});

std::string edit_field_line(LineFormat format, const std::optional<Prefill>& edit_prefill = {});

// The text up to its first blank or carriage return.
std::string keep_first_word(std::string_view text);

// Asks the question and gives the first word of the answer.
std::string ask_word(std::string_view question, int width);

}  // namespace manager
