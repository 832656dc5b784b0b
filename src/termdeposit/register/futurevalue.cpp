/*
 * Wraps the shared runtime's parsing and money functions so that the entry dialog can compute its
 * labels straight from raw box text. Any RuntimeError becomes an empty string instead of escaping
 * into an event handler.
 */
#include "termdeposit/register/futurevalue.h"

#include "shared/runtime/numbers.h"
#include "shared/runtime/runtimeerror.h"
#include "shared/runtime/termdate.h"

namespace vantrelisk::termdeposit {

std::string FutureValueText(const FutureValueFields& fields) {
    try {
        // Interest is a yearly percentage: 6 becomes 6 / 100 / 12 = 0.005 a month. The periods are
        // years × 12 plus months, so 2 years and 3 months give 27.
        const double rate = LeadingValue(fields.interest) / 100 / 12;
        const double periods = LeadingValue(fields.termYears) * 12 + LeadingValue(fields.termMonths);
        const double payment = -MoneyValue(fields.saveEachMonth);
        const double presentValue = -MoneyValue(fields.accountBalance);
        return MoneyText(AnnuityFutureValue(rate, periods, payment, presentValue));
    } catch (const RuntimeError&) {
        return {};
    }
}

std::string DepositTermDateText(const Date& start, std::string_view termYears, std::string_view termMonths) {
    try {
        return TermDateText(start, termYears, termMonths);
    } catch (const RuntimeError&) {
        return {};
    }
}

}  // namespace vantrelisk::termdeposit
