/*
 * Checks how the kit writes, reads and refuses dates, and how it settles the century of a year in
 * two digits. `cds2s` writes a stored date in a numbered form, `parse_any_date` reads text without
 * being told its form, and `parse_date_over` also looks at the date being replaced. The parsers
 * give a stored date, year first, or no value for what they refuse. The last test compares the
 * kit's date and time with the system clock.
 */
#include <algorithm>
#include <array>

#include "kit.h"
#include "platform/dos/format.h"
#include "platform/dos/system.h"

namespace test {
namespace {

TEST(KitDates, EveryFormIsWrittenAndReadBackWithOneMeaning) {
    // A day whose month, day and short year could each be taken for another.
    constexpr std::array<std::string_view, date_type_count> forms = {
        "01/02/12",    "01/02/2012",   "01-02-12",         "20120102",  "01-02-2012",
        "2012-01-02",  "2012/01/02",   "02.01.2012",       "02-Jan-12", "02-Jan-2012",
        "02 Jan 2012", "Jan 02, 2012", "January 02, 2012", "12.01.02",  "2012.01.02"};
    // Types count from 1, so the form of type 1 stands at index 0. Each text has to survive the
    // whole round: written, accepted under its own type even with blanks after it, and recognised
    // without the type.
    for (date_type type = 1; type <= date_type_count; ++type) {
        std::string text;
        EXPECT_EQ(cds2s(text, type, "20120102", stored_date), status_ok);
        EXPECT_EQ(text, forms[type - 1]);
        EXPECT_EQ(dcheck_date(text + "  ", type), status_ok) << text;
        EXPECT_EQ(parse_any_date(text), "20120102") << text;
    }
    // September has the longest name and the 25th takes two digits, so the form with the month in
    // full reaches 18 characters. The constant must equal the longest text, not merely be large
    // enough for it.
    std::size_t longest = 0;
    for (date_type type = 1; type <= date_type_count; ++type) {
        std::string text;
        ASSERT_EQ(cds2s(text, type, "19930925", stored_date), status_ok);
        longest = std::max(longest, text.size());
    }
    EXPECT_EQ(longest, static_cast<std::size_t>(longest_date_length)) << "September 25, 1993";
    EXPECT_EQ(parse_any_date("1/2/2012"), "20120102");
    EXPECT_EQ(parse_any_date("2-JAN-2012"), "20120102");
    EXPECT_EQ(parse_any_date("02/29/2000"), "20000229");
}

TEST(KitDates, WhatIsNoDayOfTheCalendarIsRefused) {
    // Besides impossible days, these are blanks, an empty date mask, a year of one digit, a
    // trailing letter, digits of the wrong count and two different separators in one date.
    for (const char* text : {"", "        ", "  /  /  ", "02/29/1900", "02/30/96", "04/31/93",
                             "13/01/93", "00/10/93", "12/00/93", "00000101", "12/25/9", "12/25/93x",
                             "122593", "90210", "1993125", "199312250", "12/25-93", "Dec"}) {
        EXPECT_EQ(parse_any_date(text), std::nullopt) << text;
        // A refused text is an ordinary answer of `parse_any_date`, not an error that a later call
        // would run into.
        EXPECT_EQ(dset_date_type(stored_date), status_ok) << "the status is left clear";
    }
    std::string text = "kept";
    EXPECT_EQ(cleared(cds2s(text, gregorian_date, "        ", stored_date)), error_invalid_date);
    // 0 and 16 lie just outside the fifteen types. `text` must come through both failed
    // conversions unchanged.
    EXPECT_EQ(cleared(cds2s(text, 16, "19931225", stored_date)), error_bad_date_type);
    EXPECT_EQ(cleared(dcheck_date("19931225", 0)), error_bad_date_type);
    EXPECT_EQ(text, "kept");
}

TEST(KitDates, AShortYearLiesFrom79YearsBackTo20Ahead) {
    // The window holds 79 + 1 + 20 = 100 years, so two digits mean exactly one year. In 2030 it
    // would run from 1951 to 2050, and these two ends are where a window shifted by one year
    // shows.
    for (const int year : {dos::now().year - 79, dos::now().year + 20}) {
        EXPECT_EQ(parse_any_date(dos::format("06/15/%02d", year % 100)),
                  dos::format("%d0615", year));
    }
}

// The editors show a year in two digits; the stored date gives their century.
TEST(KitDates, ADateTypedOverAStoredOneKeepsTheCenturyOfTheSameTwoDigits) {
    struct Case {
        std::string_view typed, stored, parsed;
    };
    for (const auto [typed, stored, parsed] : {
             Case{"03/11/45", "19450310", "19450311"},    // the day changed, the year left
             Case{"12/21/30", "18301225", "18301221"},    // far back
             Case{"21-Dec-30", "18301225", "18301221"},   // other forms with two digits
             Case{"30.12.21", "18301225", "18301221"},    //
             Case{"03/11/46", "19450310", "20460311"},    // other digits: the usual window
             Case{"03/11/1845", "19450310", "18450311"},  // a year typed whole is that year
             Case{"02/29/00", "20000228", "20000229"},    //
             Case{"03/11/45", "", "20450311"},            // nothing stored: the usual window
             Case{"03/11/45", "garbage!", "20450311"},    //
         }) {
        EXPECT_EQ(parse_date_over(typed, stored), parsed) << typed << " over " << stored;
    }
    EXPECT_EQ(parse_date_over("13/11/45", "19450310"), std::nullopt);
    // 1900 had no 29 February, and the year was left as it was: not a date in 2000.
    EXPECT_EQ(parse_date_over("02/29/00", "19000228"), std::nullopt);
}

TEST(KitDates, TodayAndNow) {
    std::string date, long_time, short_time;
    dos::DateTime now;
    // The clock is read before and after the kit's calls, and the round is repeated if the second
    // changed in between. Otherwise a tick, or midnight, could fall between the values compared
    // below.
    do {
        now = dos::now();
        cdsget(date, dotted_date);
        ctsget(long_time, TimeType::with_seconds);
        ctsget(short_time, TimeType::hours_minutes);
    } while (now.second != dos::now().second);
    EXPECT_EQ(date, dos::format("%02d.%02d.%02d", now.year % 100, now.month, now.day));
    EXPECT_EQ(long_time, dos::format("%02d:%02d:%02d", now.hour, now.minute, now.second));
    // The short form has no colon: 12:34:56 becomes 1234.
    EXPECT_EQ(short_time, long_time.substr(0, 2) + long_time.substr(3, 2));
}

}  // namespace
}  // namespace test
