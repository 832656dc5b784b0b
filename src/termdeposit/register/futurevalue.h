#pragma once

#include <string>
#include <string_view>

#include "shared/runtime/dates.h"

namespace vantrelisk::termdeposit {

// The entry form's fields that the future value is computed from, as their texts stand.
struct FutureValueFields {
    std::string_view interest;  // percent a year
    std::string_view termYears;
    std::string_view termMonths;
    std::string_view saveEachMonth;
    std::string_view accountBalance;
};

// The balance and the monthly saving (paid at the end of each month) grown at the monthly rate over
// the term's months, as money text. An empty box counts as 0. Empty when the amount is too large to hold.
std::string FutureValueText(const FutureValueFields& fields);

// The term date as short date text; empty when it would pass 31/12/9999.
std::string DepositTermDateText(const Date& start, std::string_view termYears, std::string_view termMonths);

}  // namespace vantrelisk::termdeposit
