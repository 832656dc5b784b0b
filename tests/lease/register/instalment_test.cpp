#include "lease/register/instalment.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vantrelisk::lease
