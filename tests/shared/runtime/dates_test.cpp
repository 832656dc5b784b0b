/*
 * Checks the date routines against day numbers in which 30 December 1899 is day 0, over the years
 * 100 to 9999. The tests cover conversion both ways, validity, month and year steps that clamp to
 * the month's end, and the dd/mm/yyyy text form. Converting or stepping outside those years raises
 * InvalidProcedureCall, and text that does not parse makes DateValue raise TypeMismatch.
 */
#include "shared/runtime/dates.h"

#include <gtest/gtest.h>

#include <ctime>
#include <ostream>

#include "shared/runtime/runtimeerror.h"
#include "support/raisederror.h"

namespace vantrelisk {

// Found by argument-dependent lookup, so failures show dates as text; internal to this test.
static std::ostream& operator<<(std::ostream& out, const Date& date) {
    return out << ShortDateText(date);
}

namespace {

// 1900 is not a leap year: 1 January is day 2, and 1 March is 2 + 31 + 28 = 61.
TEST(DayNumber, CountsFromTheEndOf1899) {
    const struct {
        Date date;
        long number;
    } cases[] = {
        {{1899, 12, 30}, 0},    {{1899, 12, 29}, -1},   {{1900, 1, 1}, 2},      {{1900, 3, 1}, 61},
        {{2000, 2, 29}, 36585}, {{2024, 6, 15}, 45458}, {{100, 1, 1}, -657434}, {{9999, 12, 31}, 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayNumber(c.date), c.number) << c.date;
        EXPECT_EQ(DateFromDayNumber(c.number), c.date) << c.number;
    }
}

TEST(DayNumber, EveryDayOfFourCenturiesFollowsTheLastOne) {
    Date expected{1899, 12, 31};
    // 146097 days are 400 Gregorian years. Each number must give the day after the one before,
    // counted with DaysInMonth.
    for (long number = 1; number <= 146097; ++number) {
        const Date date = DateFromDayNumber(number);
        ASSERT_EQ(date, expected) << number;
        ASSERT_EQ(DayNumber(date), number);
        expected.day += 1;
        if (expected.day > DaysInMonth(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

TEST(DateFromDayNumber, OutsideTheValidYearsIsAnInvalidCall) {
    // One day before 1 January 100, and one day after 31 December 9999.
    EXPECT_EQ(RaisedError([] { DateFromDayNumber(-657435); }), errors::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] { DateFromDayNumber(2958466); }), errors::InvalidProcedureCall);
}

TEST(IsValidDate, KnowsMonthLengthsAndLeapYears) {
    const struct {
        int year, month, day;
        bool valid;
    } cases[] = {
        {2008, 2, 29, true},  {2007, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2007, 4, 31, false}, {2007, 12, 31, true}, {2007, 13, 1, false}, {2007, 0, 1, false},
        {2007, 1, 0, false},  {99, 12, 31, false},  {100, 1, 1, true},    {10000, 1, 1, false},
    };
    // 1900 is a century year not divisible by 400, so it has no 29 February; 2000 is divisible by
    // 400 and has one. Years 99 and 10000 fall outside the range.
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidDate(c.year, c.month, c.day), c.valid) << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(AddMonths, KeepsTheDayOrClampsToTheMonthEnd) {
    const struct {
        Date date;
        int months;
        Date result;
    } cases[] = {
        {{2007, 1, 31}, 1, {2007, 2, 28}},    {{2008, 1, 31}, 1, {2008, 2, 29}},
        {{2007, 1, 15}, 1, {2007, 2, 15}},    {{2007, 11, 30}, 3, {2008, 2, 29}},
        {{2007, 3, 31}, -1, {2007, 2, 28}},   {{2007, 1, 31}, -2, {2006, 11, 30}},
        {{2007, 5, 10}, -17, {2005, 12, 10}}, {{2007, 5, 10}, 0, {2007, 5, 10}},
        {{2007, 5, 10}, 24, {2009, 5, 10}},
    };
    // 30 November 2007 plus 3 is February 2008, clamped to the 29th. May 2007 minus 17 is May 2006
    // minus 5 more, which is December 2005.
    for (const auto& c : cases) {
        EXPECT_EQ(AddMonths(c.date, c.months), c.result) << c.date << " + " << c.months;
    }
}

TEST(AddYears, ClampsTheLeapDay) {
    const struct {
        Date date;
        int years;
        Date result;
    } cases[] = {
        {{2008, 2, 29}, 1, {2009, 2, 28}},
        {{2008, 2, 29}, 4, {2012, 2, 29}},
        {{2008, 2, 29}, -1, {2007, 2, 28}},
        {{2007, 6, 30}, 5, {2012, 6, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddYears(c.date, c.years), c.result) << c.date << " + " << c.years;
    }
}

TEST(AddMonths, LeavingTheValidYearsIsAnInvalidCall) {
    const Date last{9999, 12, 1};
    const Date first{100, 1, 31};
    // Adding zero months at the last valid month is allowed; one more month, or a step before the
    // first valid month, raises.
    EXPECT_EQ(AddMonths(last, 0), last);
    EXPECT_EQ(RaisedError([&] { AddMonths(last, 1); }), errors::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([&] { AddMonths(first, -1); }), errors::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([&] { AddYears(first, -1); }), errors::InvalidProcedureCall);
    // Counts as large as two billion also raise instead of giving a date.
    EXPECT_EQ(RaisedError([&] { AddYears(first, 2'000'000'000); }), errors::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([&] { AddMonths(first, -2'000'000'000); }), errors::InvalidProcedureCall);
}

TEST(ShortDateText, IsAlwaysTenCharacters) {
    const struct {
        Date date;
        const char* text;
    } cases[] = {
        {{2007, 2, 3}, "03/02/2007"},
        {{1999, 12, 31}, "31/12/1999"},
        {{100, 1, 1}, "01/01/0100"},
    };
    for (const auto& c : cases) {
        // Day and month are zero padded and the year always has four digits, so year 100 prints as
        // 0100.
        EXPECT_EQ(ShortDateText(c.date), c.text);
    }
}

TEST(ReadShortDate, ReadsDayMonthYear) {
    const struct {
        const char* text;
        Date date;
    } cases[] = {
        {"03/02/2007", {2007, 2, 3}},   {"3/2/2007", {2007, 2, 3}},  {"  29/02/2008 ", {2008, 2, 29}},
        {"31/12/9999", {9999, 12, 31}}, {"01/01/0100", {100, 1, 1}}, {"\t1/10/2020\t", {2020, 10, 1}},
    };
    // A one- or two-digit day and month, a four-digit year, and blanks or tabs around the whole
    // text are accepted; DateValue gives the same date.
    for (const auto& c : cases) {
        const std::optional<Date> date = ReadShortDate(c.text);
        ASSERT_TRUE(date.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*date, c.date) << '"' << c.text << '"';
        EXPECT_EQ(DateValue(c.text), c.date);
    }
}

TEST(ReadShortDate, RejectsOtherText) {
    const char* cases[] = {
        "",           "31/02/2007", "29/02/2007", "00/01/2007",  "01/13/2007",  "01/01/0099",
        "01-01-2007", "01.01.2007", "01/01/07",   "01/01/20070", "001/01/2007", "1/1/2007x",
        "1 /1/2007",  "1/1/ 2007",  "//2007",     "+1/1/2007",   "abc",
    };
    // Each case is refused for an impossible date, an out-of-range year, another separator, a
    // wrong digit count, an inner blank, a sign or trailing text.
    for (const char* text : cases) {
        EXPECT_FALSE(ReadShortDate(text).has_value()) << '"' << text << '"';
        EXPECT_EQ(RaisedError([&] { DateValue(text); }), errors::TypeMismatch) << '"' << text << '"';
    }
}

TEST(ShortDateText, ReadsBackAsTheSameDate) {
    // Every 997th day across the whole valid range, from first to last.
    for (long number = -657434; number <= 2958465; number += 997) {
        const Date date = DateFromDayNumber(number);
        EXPECT_EQ(ReadShortDate(ShortDateText(date)), date);
    }
}

TEST(SystemToday, IsTheClockDayWithinATimeZone) {
    // Whole days since 1970 in UTC, moved into this day numbering by adding the day number of 1
    // January 1970.
    const long utcDay = static_cast<long>(std::time(nullptr) / 86400) + DayNumber({1970, 1, 1});
    const long today = DayNumber(SystemToday());
    // Depending on the time zone, the local date may be a day either side of the UTC one.
    EXPECT_GE(today, utcDay - 1);
    EXPECT_LE(today, utcDay + 1);
}

}  // namespace
}  // namespace vantrelisk
