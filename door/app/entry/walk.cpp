#include "door/app/entry/walk.h"

#include <algorithm>
#include <cctype>

#include "dbase/field_value.h"
#include "door/app/files/file_names.h"
#include "door/app/startup/error_log.h"
#include "platform/dos/format.h"
#include "platform/dos/text.h"

namespace door {
namespace {

// "QUIT!" is the word; QUIT.TXT and QUIT-CLAIM are other words.
std::string_view without_punctuation(std::string_view word) {
    const auto is_mark = [](char character) {
        return std::ispunct(static_cast<unsigned char>(character)) != 0;
    };
    while (!word.empty() && is_mark(word.front())) word.remove_prefix(1);
    while (!word.empty() && is_mark(word.back())) word.remove_suffix(1);
    return word;
}

// The room that a number has in its field, for the report of one that found none.
std::string places_of(const dbase::field_info& field) {
    const std::string places = dos::format("%d places", field.length);
    if (field.decimals <= 0) return places;
    return places +
           dos::format(" with %d decimal%s", field.decimals, field.decimals > 1 ? "s" : "");
}

}  // namespace

void print_label(const Walk& walk, Colour colour, dbase::table_handle table) {
    print_in(colour, "%-*s : ", max_label_width(table), walk.label());
    ansi_fg(Colour::cyan);
}

bool is_quit(std::string_view answer) {
    if (dos::trim_right(answer) == "quit") return true;
    while (!answer.empty()) {
        const std::string_view word = dos::before_first(answer, ' ');
        if (without_punctuation(word) == "QUIT") return true;
        answer.remove_prefix(std::min(word.size() + 1, answer.size()));
    }
    return false;
}

bool admit_value(const Walk& walk, std::string_view value) {
    const std::string_view name = dos::trim_right(value);
    if (!walk.link().has("FILENAM") || name.empty() || is_plain_file_name(name)) return true;
    print_in(Colour::red, "\r\n%s", prompt(Prompt::file_name_refused));
    return false;
}

// The value is judged and stored without the blanks that other programs put before a number: kept,
// they would push its last digits out of the field. A number that one wrote with an exponent is
// stored written out.
std::string suited_value(const Walk& walk, std::string_view value) {
    const dbase::field_info& field = walk.field();
    if (auto written_out = dbase::written_out(field, value)) return *std::move(written_out);
    if (!dbase::is_field_value(field, value)) {
        error_report(
            dos::format("Leaving %s blank, as %s is no value of its type %c, during addrec()",
                        field.name, dos::trim(value), field.type));
        return {};
    }
    std::string stored = dbase::stored_form(field, value);
    if (!dbase::fits_field(field, stored)) {
        error_report(dos::format("Leaving %s blank, as %s does not fit its %s, during addrec()",
                                 field.name, stored, places_of(field)));
        return {};
    }
    return stored;
}

bool put_answer(Walk& walk, std::string_view value, std::string_view task) {
    const std::string suited = suited_value(walk, value);
    if (!checked(dbase::dfput(walk.table, walk.current_field, suited), task)) return false;
    walk.answers[walk.current_field] = suited;
    return true;
}

}  // namespace door
