#pragma once

namespace vantrelisk::loan {

// The loan register's grid columns, in record order; every reader of the register names them.
enum LoanColumn : int {
    kLoanCodeColumn = 0,
    kPrincipalColumn,
    kTermYearsColumn,
    kVariablePercentColumn,
    kVariableInterestColumn,
    kVariablePrincipalColumn,
    kFixedPercentColumn,
    kFixedInterestColumn,
    kFixedPrincipalColumn,
    kRepaymentTimeColumn,
    kInstallmentColumn,
    kYearlyPaymentColumn,
    kActiveColumn,
};

inline constexpr int kLoanColumnCount = kActiveColumn + 1;

}  // namespace vantrelisk::loan
