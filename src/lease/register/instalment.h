#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/runtime/termdate.h"

namespace vantrelisk::lease {

// The entry form's fields that the monthly instalment is computed from, as their texts stand.
struct InstalmentFields {
    std::string_view termYears;
    std::string_view termMonths;
    std::string_view leaseValue;
    std::string_view residualValue;
    std::string_view interestRate;
};

// The monthly instalment as money text: the annuity that repays the lease value less the residual
// value at the rate as typed, plus one month's interest on the residual value at the rate with two
// decimals, rounded to cents once. nullopt when the term has neither years nor months, so that the
// instalment shown before stays.
std::optional<std::string> MonthlyInstalment(const InstalmentFields& fields);

}  // namespace vantrelisk::lease
