#include "dbase/field_value.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using dbase::field_info;
using dbase::is_field_value;
using dbase::stored_form;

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
    EXPECT_EQ(stored_form({"PAID", 'L', 1, 0}, " t"), "T");
    EXPECT_EQ(stored_form({"ITEM", 'C', 10, 0}, "  a bolt "), "  a bolt ");
    EXPECT_EQ(stored_form({"NOTE", 'M', 10, 0}, "         7"), "         7");
}

}  // namespace
}  // namespace test
