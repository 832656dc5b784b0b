#include "lease/register/instalment.h"

#include <gtest/gtest.h>

#include "shared/runtime/runtimeerror.h"

namespace vantrelisk::lease {
namespace {

struct InstalmentCase {
    const char* years;
    const char* months;
    const char* leaseValue;
    const char* residualValue;
    const char* rate;
    const char* expected;
};

TEST(MonthlyInstalment, AnnuityOnLeaseLessResidualPlusInterestOnResidual) {
    const InstalmentCase cases[] = {
        // Annuity 470.7347..., interest on the residual 20.
        {"2", "0", "12000", "2000", "12", "$490.73"},
        // The annuity uses the rate as typed, the residual's interest 7.13 (29.7083...).
        {"3", "0", "50000", "5000", "7.1275", "$1,421.80"},
        // Money text reads as its amount.
        {"2", "", "$12,000.00", "$2,000.00", "12", "$490.73"},
        {"", "05", "6000", "0", "12", "$1,236.24"},
        // No rate: the amount spread evenly.
        {"2", "", "12000", "2000", "", "$416.67"},
        // A residual above the lease value gives a negative annuity.
        {"1", "0", "1000", "2000", "12", "-$68.85"},
    };
    for (const InstalmentCase& c : cases) {
        SCOPED_TRACE(std::string(c.leaseValue) + " " + c.rate);
        const auto instalment = MonthlyInstalment({c.years, c.months, c.leaseValue, c.residualValue, c.rate});
        ASSERT_TRUE(instalment.has_value());
        EXPECT_EQ(*instalment, c.expected);
    }
}

TEST(MonthlyInstalment, NoTermLeavesTheShownInstalment) {
    const std::pair<const char*, const char*> terms[] = {{"", ""}, {"0", "0"}, {"00", ""}, {"", "0"}};
    for (const auto& [years, months] : terms) {
        EXPECT_FALSE(MonthlyInstalment({years, months, "12000", "2000", "12"}).has_value())
            << years << "|" << months;
    }
}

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

TEST(TermDateText, APastTheLastValidDateIsARunTimeError) {
    try {
        TermDateText({9999, 12, 31}, "1", "");
        ADD_FAILURE() << "no error raised";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), errors::InvalidProcedureCall);
    }
}

}  // namespace
}  // namespace vantrelisk::lease
