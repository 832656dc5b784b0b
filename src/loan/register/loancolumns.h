#pragma once

namespace vantrelisk::loan {

// The columns of the loan register grid, which are also the fields of a loan record.
enum LoanColumn {
    LoanCode,
    Principal,
    TermYears,
    VariablePercent,
    VariableInterest,
    VariablePrincipal,
    FixedPercent,
    FixedInterest,
    FixedPrincipal,
    RepaymentTime,
    Installment,
    YearlyPayment,
    Active,
};
inline constexpr int kLoanColumnCount = Active + 1;

}  // namespace vantrelisk::loan
