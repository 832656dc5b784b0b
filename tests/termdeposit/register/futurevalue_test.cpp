#include "termdeposit/register/futurevalue.h"

#include <gtest/gtest.h>

namespace vantrelisk::termdeposit {
namespace {

TEST(FutureValueText, BalanceAndMonthlySavingGrownOverTheTermsMonths) {
    struct Case {
        FutureValueFields fields;  // interest, years, months, saving, balance
        const char* expected;
    };
    const Case cases[] = {
        // 1000 compounded monthly at 0.5 % for 12 months.
        {{"6", "1", "0", "0", "1000"}, "$1,061.68"},
        // No interest: the balance plus 24 savings.
        {{"", "2", "0", "100", "1000"}, "$3,400.00"},
        // 18 months: 1000 x 1.005^18 + 100 x (1.005^18 - 1) / 0.005.
        {{"6", "1", "6", "$100.00", "$1,000.00"}, "$2,972.51"},
        // Nothing typed yet.
        {{"", "", "0", "0", ""}, "$0.00"},
        // No term: the balance as it stands.
        {{"6", "", "", "", "$250.00"}, "$250.00"},
        // A pasted text reads as its leading number; a stray second point is ignored.
        {{"6.0.1", "1", "", "", "1000"}, "$1,061.68"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FutureValueText(c.fields), c.expected);
    }
}

TEST(FutureValueText, AnAmountTooLargeToHoldIsEmpty) {
    EXPECT_EQ(FutureValueText({"9E300", "1", "0", "0", "1000"}), "");
    // A rate too large even to read.
    EXPECT_EQ(FutureValueText({"9e99999", "1", "0", "0", "1000"}), "");
}

TEST(DepositTermDateText, YearsFirstThenMonthsEmptyPastTheLastDate) {
    struct Case {
        Date start;
        const char* years;
        const char* months;
        const char* expected;
    };
    const Case cases[] = {
        {{2024, 1, 31}, "0", "1", "29/02/2024"}, {{2008, 2, 29}, "1", "0", "28/02/2009"},
        {{2007, 1, 31}, "1", "1", "29/02/2008"}, {{2008, 2, 29}, "", "", "29/02/2008"},
        {{9950, 6, 1}, "49", "6", "01/12/9999"}, {{9950, 6, 1}, "49", "7", ""},
        {{9999, 12, 31}, "99", "11", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DepositTermDateText(c.start, c.years, c.months), c.expected);
    }
}

}  // namespace
}  // namespace vantrelisk::termdeposit
