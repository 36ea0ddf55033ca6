/*
 * Pins down how text becomes the value of a table field: which texts are values at all, how they
 * are trimmed for storage, whether a number fits its field's width and decimals, and what becomes
 * of numbers with exponents. Each test walks a table of cases and names the field and the text
 * when one fails. The functions under test get a field description and a string, so no table file
 * is opened here.
 */
#include "dbase/field_value.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using dbase::field_info;
using dbase::fits_field;
using dbase::is_field_value;
using dbase::largest_fitting_number;
using dbase::stored_form;
using dbase::written_out;

TEST(KitFieldValues, OnlyWhatEveryReaderTakesIsAValue) {
    const field_info number{"PRICE", 'N', 10, 2};
    const field_info logical{"PAID", 'L', 1, 0};
    const field_info date{"POSTED", 'D', 8, 0};
    const field_info text{"ITEM", 'C', 10, 0};
    const field_info floating{"RATE", 'F', 10, 2};
    struct Case {
        const field_info& field;
        const char* text;
        bool is_value;
    };
    // A number may be blank, or lack digits on one side of its point, but it needs at least one
    // digit, and a sign may stand only in front. Dates must exist in the calendar: 19930229 is
    // refused because 1993 was no leap year, and 1993122 because it is a digit short. A text field
    // takes the same 1-2-3 that a number field refuses.
    const Case cases[] = {
        {number, "", true},          {number, "          ", true}, {number, "12.34", true},
        {number, "       -5", true}, {number, "-.5", true},        {number, "7.", true},
        {number, "0", true},         {number, ".", false},         {number, "-", false},
        {number, "1-2-3", false},    {number, "5-", false},        {number, "--1", false},
        {number, "1.2.3", false},    {number, "1 2", false},       {number, "12a", false},
        {logical, "T", true},        {logical, "n", true},         {logical, "?", true},
        {logical, " ", true},        {logical, "x", false},        {logical, "1", false},
        {logical, "9", false},       {date, "19931225", true},     {date, "        ", true},
        {date, "19930229", false},   {date, "12/25/93", false},    {date, "1993122", false},
        {date, "2019122", false},    {text, "1-2-3 x", true},      {text, "", true},
        {floating, "-1.5", true},    {floating, "x-y", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(is_field_value(each.field, each.text), each.is_value)
            << each.field.type << " '" << each.text << "'";
    }
}

// Other programs put blanks before numbers; a text keeps its own.
TEST(KitFieldValues, AValueIsStoredWithoutTheBlanksAroundIt) {
    EXPECT_EQ(stored_form({"PRICE", 'N', 10, 2}, "     12.50"), "12.50");
    EXPECT_EQ(stored_form({"RATE", 'F', 10, 2}, "  -1.5 "), "-1.5");
    EXPECT_EQ(stored_form({"POSTED", 'D', 8, 0}, " 19931225"), "19931225");
    // A logical value is also raised to upper case, so that " t" is stored as "T".
    EXPECT_EQ(stored_form({"PAID", 'L', 1, 0}, " t"), "T");
    EXPECT_EQ(stored_form({"ITEM", 'C', 10, 0}, "  a bolt "), "  a bolt ");
    // The number of a memo keeps its leading blanks, unlike the number fields above.
    EXPECT_EQ(stored_form({"NOTE", 'M', 10, 0}, "         7"), "         7");
}

// A number whose digits the field has no places for would be read as another number, or refused.
// Zeros past the places change no value, and are left out.
TEST(KitFieldValues, ANumberFitsOnlyWithinItsFieldsPlaces) {
    const field_info whole{"COPIES", 'N', 5, 0};
    const field_info price{"PRICE", 'N', 6, 2};
    const field_info weight{"WEIGHT", 'F', 8, 3};
    const field_info text{"ITEM", 'C', 5, 0};
    struct Case {
        const field_info& field;
        const char* value;
        const char* stored;
        bool fits;
    };
    // The decimals and their point are set aside even when the value does not use them. PRICE is 6
    // wide with 2 decimals, which leaves 6 - 2 - 1 = 3 places in front: "1234" is refused although
    // it has only four characters, and "-999.9" because its sign takes a fourth place. "12.500"
    // loses one zero and fits, while "12.505" would lose a digit that counts, so it stays as it is
    // and is refused.
    const Case cases[] = {
        {whole, "  1.5", "1.5", false},
        {whole, "  3.0", "3", true},
        {whole, "12.", "12", true},
        {whole, "-1234", "-1234", true},
        {whole, "123456", "123456", false},
        {whole, ".5", ".5", false},
        {price, " 1234.5", "1234.5", false},
        {price, "  12.5", "12.5", true},
        {price, "999.99", "999.99", true},
        {price, "-99.99", "-99.99", true},
        {price, "-999.9", "-999.9", false},
        {price, "1234", "1234", false},
        {price, "12.500", "12.50", true},
        {price, "12.505", "12.505", false},
        {price, "0.125", "0.125", false},
        {price, ".5", ".5", true},
        {price, "", "", true},
        {weight, "12345678", "12345678", false},
        {weight, "1234.567", "1234.567", true},
        {weight, "12345.6", "12345.6", false},
        {weight, "7.25000", "7.250", true},
        {text, "  1.5", "  1.5", true},
    };
    for (const Case& each : cases) {
        const std::string stored = stored_form(each.field, each.value);
        EXPECT_EQ(stored, each.stored) << each.field.name << " '" << each.value << "'";
        // Fitting is judged on the stored form, after blanks and spare zeros are gone; "  3.0"
        // fits a field without decimals only because it has become "3".
        EXPECT_EQ(fits_field(each.field, stored), each.fits)
            << each.field.name << " '" << each.value << "'";
    }
}

// What a refusal shows the caller: the most that each place can hold, and nothing that does not
// fit, however odd the field.
TEST(KitFieldValues, TheLargestFittingNumberShowsTheFieldsPlaces) {
    struct Case {
        field_info field;
        const char* largest;
        const char* one_digit_more;
    };
    // With decimals the point takes one of the places, so width 3 with 2 decimals leaves nothing
    // in front of it and gives ".99". Width 2 with 2 decimals has room for the point and a single
    // digit, hence ".9". Without decimals there is no point, and all 5 places of COPIES hold
    // nines.
    const Case cases[] = {
        {{"ONE", 'N', 1, 0}, "9", "99"},
        {{"COPIES", 'N', 5, 0}, "99999", "999999"},
        {{"PRICE", 'N', 6, 2}, "999.99", "9999.99"},
        {{"RATE", 'N', 3, 2}, ".99", "9.99"},
        {{"TIGHT", 'N', 2, 2}, ".9", ".99"},
        {{"WEIGHT", 'F', 8, 3}, "9999.999", "9999.9999"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(largest_fitting_number(each.field), each.largest) << each.field.name;
        EXPECT_TRUE(fits_field(each.field, each.largest)) << each.field.name;
        // The longer number proves that the offered one really is the limit, and not just some
        // number that fits.
        EXPECT_FALSE(fits_field(each.field, each.one_digit_more)) << each.field.name;
    }
}

// Other programs may write a number with an exponent, which every reader does not take. Written out
// in the field's places it is the same number, or, where it has no room, none that is offered.
TEST(KitFieldValues, ANumberWithAnExponentIsWrittenOutWhereItFits) {
    const field_info price{"PRICE", 'N', 6, 2};
    const field_info rate{"RATE", 'F', 8, 2};
    const field_info copies{"COPIES", 'N', 5, 0};
    const field_info text{"ITEM", 'C', 8, 0};
    struct Case {
        const field_info& field;
        const char* stored;
        std::optional<std::string> written;
    };
    // The result has exactly the field's decimals, and a zero loses its sign. "1.5E3" becomes
    // "1500.00", which fills 7 of the 8 places of RATE but is one too long for PRICE. "1.2345E1"
    // is 12.345, and a third decimal would have to be rounded away, so nothing is offered. The
    // same goes for a number without an exponent, for broken ones such as "1.5E", and for a field
    // that is not a number.
    const Case cases[] = {
        {rate, "   1.5E3", "1500.00"},     {price, " 1.5E2", "150.00"},
        {price, "1.5e+2", "150.00"},       {price, "-2e-1", "-0.20"},
        {rate, "+.5E1", "5.00"},           {copies, "12E3", "12000"},
        {price, "0.0E5", "0.00"},          {price, "-0E0", "0.00"},
        {copies, "1.5E1", "15"},           {price, "1.5E3", std::nullopt},
        {price, "1.2345E1", std::nullopt}, {copies, "1.5E0", std::nullopt},
        {rate, "1.5E9", std::nullopt},     {rate, "1.5E1000", std::nullopt},
        {rate, "1.50", std::nullopt},      {rate, "E3", std::nullopt},
        {rate, "1.5E", std::nullopt},      {rate, "1.5E3x", std::nullopt},
        {rate, "1.5E--3", std::nullopt},   {text, "1.5E3", std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(written_out(each.field, each.stored), each.written)
            << each.field.name << " '" << each.stored << "'";
    }
}

}  // namespace
}  // namespace test
