/*
 * Tests TermDateText, which adds a term given as year and month texts to a start date and formats
 * the result as day/month/year. An empty text counts as zero. Years are added first, then months,
 * and the day is cut to the end of the month after each step. For example, 29/02/2008 plus 99
 * years is cut to 28/02/2107, and eleven months later that gives 28/01/2108, not the 29th.
 */
#include "shared/runtime/termdate.h"

#include <gtest/gtest.h>

#include "shared/runtime/runtimeerror.h"
#include "support/raisederror.h"

namespace vantrelisk {
namespace {

TEST(TermDateText, YearsFirstThenMonthsClampedToTheMonthEnd) {
    struct Case {
        Date start;
        const char* years;
        const char* months;
        const char* expected;
    };
    const Case cases[] = {
        {{2008, 2, 29}, "1", "", "28/02/2009"},    {{2007, 1, 31}, "0", "1", "28/02/2007"},
        {{2007, 1, 31}, "1", "1", "29/02/2008"},   {{2008, 2, 29}, "", "", "29/02/2008"},
        {{2008, 2, 29}, "0", "0", "29/02/2008"},   {{2008, 2, 29}, "", "05", "29/07/2008"},
        {{2008, 2, 29}, "99", "11", "28/01/2108"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TermDateText(c.start, c.years, c.months), c.expected) << c.years << "|" << c.months;
    }
}

// A result past 31/12/9999 raises InvalidProcedureCall.
TEST(TermDateText, APastTheLastValidDateIsARunTimeError) {
    EXPECT_EQ(RaisedError([] { TermDateText({9999, 12, 31}, "1", ""); }), errors::InvalidProcedureCall);
}

}  // namespace
}  // namespace vantrelisk
