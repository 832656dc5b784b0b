/*
 * Computes the entry form's monthly instalment from the typed field texts, using the runtime's
 * number parsers and annuity helper.
 */
#include "lease/register/instalment.h"

#include "shared/runtime/numbers.h"

namespace vantrelisk::lease {

std::optional<std::string> MonthlyInstalment(const InstalmentFields& fields) {
    if (!(LeadingValue(fields.termYears) > 0) && !(LeadingValue(fields.termMonths) > 0)) return std::nullopt;
    const double rate = LeadingValue(fields.interestRate) / 100 / 12;
    // For example, a term of "2" years and "6" months gives 30 months.
    const double months = MoneyValue(fields.termYears) * 12 + MoneyValue(fields.termMonths);
    const double lease = MoneyValue(fields.leaseValue);
    const double residual = MoneyValue(fields.residualValue);
    const double payment = AnnuityPayment(rate, months, -(lease - residual));
    const double residualInterest = MoneyValue(fields.interestRate) / 100 / 12 * residual;
    return MoneyText(RoundHalfEven(residualInterest + payment, 2));
}

}  // namespace vantrelisk::lease
