/*
 * Asks the questions that define one field and builds its description from the answers. The name
 * comes first and is kept; the type letter then decides which questions follow, since only
 * character fields have a length to ask for and only numeric ones both length and decimals. Each
 * question repeats until its answer is in range.
 */
#include "manager/field_dialogue.h"

#include "manager/line_editor.h"
#include "manager/number_entry.h"
#include "manager/screen.h"
#include "platform/dos/text.h"

namespace manager {
namespace {

constexpr int shortest_with_decimals = 3;  // a digit, the point and one decimal
constexpr int max_decimals = 2;

struct LengthQuestion {
    std::string_view lead_in;
    std::string_view question;
    int maximum = 0;
};

constexpr LengthQuestion character_length = {
    "\nCharacter Field Length can be up to 254 characters.", "\nWhat is Character Field Length? ",
    254};
constexpr LengthQuestion numeric_length = {
    "\nField Length for Numeric Types can be a Maximum of 19.", "\nWhat is Numeric Field Length? ",
    19};

// The word ends at the first space, so an answer that starts with one counts as empty and is asked
// for again, just like a bare Enter.
std::string ask_name(int number) {
    while (true) {
        print(Ink::label, "\n\nField Name MUST HAVE NO SPACES and BE 10 OR LESS characters long.");
        const std::string name = ask_word(dos::format("\nWhat is Field # %d Name? ", number),
                                          dbase::max_field_name_length);
        if (!name.empty()) return name;
    }
}

char ask_type_letter() {
    print(Ink::normal,
          "\nCharacter Types Available :"
          "\n       c = Character"
          "\n       d = Date"
          "\n       l = Logical (True/False)"
          "\n       m = Memo (File Record #)"
          "\n       n = Numeric");
    prompt("\n\nWhat is Field Character Type? ");
    // The line comes back padded to its width, so there is a first character even after a bare
    // Enter. That blank matches no type, and ask_field asks again.
    return dos::upper_case(edit_field_line({.width = 1}).front());
}

int ask_length(const LengthQuestion& asked) {
    while (true) {
        print(Ink::label, asked.lead_in);
        prompt(asked.question);
        // The input is as wide as the maximum has digits: three for 254, two for 19. That still
        // lets 999 or 99 be typed, so the range is tested as well.
        const int length = read_int_input(dos::digit_count(asked.maximum));
        if (length >= 1 && length <= asked.maximum) return length;
    }
}

// The limit follows from the length: none below 3, one at 3 (as in 9.9), two from 4 on (as in
// 9.99). Below 3 the answer is 0 without a question.
int ask_decimals(int length) {
    if (length < shortest_with_decimals) {
        print(Ink::warning,
              "\n\n*** No Decimal Places allowed if field is less than 3 Characters in length ***");
        ask_key("\n\n                   *** Press Any Key to Continue ***");
        return 0;
    }
    const bool room_for_one = length == shortest_with_decimals;
    while (true) {
        if (room_for_one) {
            print(Ink::warning, "\n\n*** Warning *** Numeric length is only 3 characters.");
            print(Ink::label, "\nUp to Only 1 Decimal Place is allowed for this field.");
        } else {
            print(Ink::label, "\n\nUp to 2 Decimal Places is allowed for Numeric Types.");
        }
        prompt("\nHow many Decimal Places for this Numeric Field? ");
        const int decimals = read_int_input(1);
        if (decimals <= (room_for_one ? 1 : max_decimals)) return decimals;
    }
}

}  // namespace

dbase::field_info ask_field(int number) {
    const std::string name = ask_name(number);
    while (true) {
        switch (const char type = ask_type_letter()) {
            case dbase::character_field: return {name, type, ask_length(character_length)};
            case dbase::date_field: return {name, type, dbase::date_length};
            case dbase::logical_field: return {name, type, dbase::logical_length};
            case dbase::memo_field: return {name, type, dbase::memo_length};
            case dbase::numeric_field: {
                // The length has to be known first, because it limits the decimals.
                const int length = ask_length(numeric_length);
                return {name, type, length, ask_decimals(length)};
            }
            // An unknown letter repeats the type question only; the name stays.
            default: break;
        }
    }
}

}  // namespace manager
