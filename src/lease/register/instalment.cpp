#include "lease/register/instalment.h"

#include <algorithm>

#include "shared/runtime/numbers.h"

namespace vantrelisk::lease {

namespace {

// A count of years or months for the date arithmetic; far beyond any valid date, so that a
// runaway value fails there as an invalid date rather than overflowing the conversion.
int WholeCount(double value) {
    return static_cast<int>(std::clamp(value, -1e6, 1e6));
}

}  // namespace

std::optional<std::string> MonthlyInstalment(const InstalmentFields& fields) {
    if (!(LeadingValue(fields.termYears) > 0) && !(LeadingValue(fields.termMonths) > 0)) return std::nullopt;
    const double rate = LeadingValue(fields.interestRate) / 100 / 12;
    const double months = MoneyValue(fields.termYears) * 12 + MoneyValue(fields.termMonths);
    const double lease = MoneyValue(fields.leaseValue);
    const double residual = MoneyValue(fields.residualValue);
    const double payment = AnnuityPayment(rate, months, -(lease - residual));
    const double residualInterest = MoneyValue(fields.interestRate) / 100 / 12 * residual;
    return MoneyText(RoundHalfEven(residualInterest + payment, 2));
}

std::string TermDateText(const Date& start, std::string_view termYears, std::string_view termMonths) {
    const std::string afterYears = ShortDateText(AddYears(start, WholeCount(LeadingValue(termYears))));
    return ShortDateText(AddMonths(DateValue(afterYears), WholeCount(LeadingValue(termMonths))));
}

}  // namespace vantrelisk::lease
