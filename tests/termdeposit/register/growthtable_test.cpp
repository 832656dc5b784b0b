/*
 * Checks GrowthTable, which turns start and term date texts plus balance and rate texts into one
 * row per year, each holding a year label and five currency texts. The cases pin the row count and
 * labels, growth from the rounded prior year, and that unreadable or overflowing input gives no
 * rows or empty texts.
 */
#include "termdeposit/register/growthtable.h"

#include <gtest/gtest.h>

namespace vantrelisk::termdeposit {
namespace {

using Amounts = std::array<std::string, 5>;

TEST(GrowthTable, EachYearGrowsTheRoundedAmountOfTheYearBefore) {
    // From 2008 to 2011 there are three rows, labelled 2009 to 2011; the first column at 10 % goes
    // 1000 x 1.1 = 1100, then 1210, then 1331.
    const auto table = GrowthTable("01/01/2008", "01/01/2011", "$1,000.00", "10");
    ASSERT_EQ(table.size(), 3u);
    const int years[] = {2009, 2010, 2011};
    const Amounts expected[] = {
        {"$1,100.00", "$1,103.81", "$1,104.71", "$1,105.06", "$1,105.16"},
        {"$1,210.00", "$1,218.40", "$1,220.39", "$1,221.16", "$1,221.37"},
        {"$1,331.00", "$1,344.89", "$1,348.18", "$1,349.46", "$1,349.80"},
    };
    for (std::size_t k = 0; k < table.size(); ++k) {
        EXPECT_EQ(table[k].year, years[k]);
        EXPECT_EQ(table[k].amounts, expected[k]);
    }
}

TEST(GrowthTable, RowsCountCalendarYearsAndAtLeastOne) {
    struct Case {
        const char* start;
        const char* term;
        std::vector<int> years;
    };
    // Rows follow the calendar-year difference with a floor of one, so 31/12/2008 to 01/01/2009 is
    // one row, and a term before the start still gives one row labelled the year after the start.
    const Case cases[] = {
        // Start and term in the same year: one year of growth, labelled the year after.
        {"01/03/2008", "01/03/2008", {2009}},
        {"01/12/2008", "01/12/2010", {2009, 2010}},
        {"31/12/2008", "01/01/2009", {2009}},
        // A term date before the start (a file written elsewhere).
        {"01/01/2010", "01/01/2008", {2011}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        std::vector<int> years;
        for (const GrowthYear& row : GrowthTable(c.start, c.term, "1000", "10")) years.push_back(row.year);
        EXPECT_EQ(years, c.years);
    }
}

TEST(GrowthTable, TextsThatAreNotNumbersOrDatesNeverFail) {
    struct Case {
        const char* start;
        const char* term;
        const char* balance;
        const char* rate;
        std::size_t rows;
        const char* annually;  // the first year's
    };
    // "." reads as zero and "10.5.2" as 10.5, so 1000 stays 1000 or grows to 1105; "abc" as
    // balance reads as zero; a dash-separated or empty date gives no rows.
    const Case cases[] = {
        {"01/01/2008", "01/01/2009", "1000", ".", 1, "$1,000.00"},
        {"01/01/2008", "01/01/2009", "1000", "10.5.2", 1, "$1,105.00"},
        {"01/01/2008", "01/01/2009", "abc", "10", 1, "$0.00"},
        {"01/01/2008", "01/01/2009", "1000.", "10", 1, "$1,100.00"},
        {"2008-01-01", "01/01/2009", "1000", "10", 0, ""},
        {"01/01/2008", "", "1000", "10", 0, ""},
        // Too large to read: its amounts are too large to hold.
        {"01/01/2008", "01/01/2009", "1000", "9e99999", 1, ""},
        {"01/01/2008", "01/01/2009", "9e99999", "10", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + "|" + c.term + "|" + c.balance + "|" + c.rate);
        const auto table = GrowthTable(c.start, c.term, c.balance, c.rate);
        ASSERT_EQ(table.size(), c.rows);
        if (!table.empty()) {
            EXPECT_EQ(table[0].amounts[0], c.annually);
        }
    }
}

TEST(GrowthTable, AnAmountTooLargeToHoldStaysEmpty) {
    // The rows remain, but the last column is empty in both.
    const auto table = GrowthTable("01/01/2008", "01/01/2010", "1000", "1E308");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].amounts[4], "");
    EXPECT_EQ(table[1].amounts[4], "");
}

}  // namespace
}  // namespace vantrelisk::termdeposit
