#pragma once

#include <array>
#include <cstddef>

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

struct LoanField {
    const char* header;
    int width;           // twips, in the register grid
    std::size_t length;  // characters of the record field
};

inline constexpr std::array<LoanField, kLoanColumnCount> kLoanColumns{{
    {"Loan Code", 2000, 15},
    {"Loan Principal", 1600, 11},
    {"Loan Term Years", 1600, 3},
    {"Percent Variable", 1600, 6},
    {"Interest Variable", 1600, 6},
    {"Principal Variable", 1600, 11},
    {"Percent Fixed", 1600, 6},
    {"Interest Fixed", 1600, 6},
    {"Principal Fixed", 1600, 11},
    {"Repayment Time", 1600, 11},
    {"Installment", 1600, 12},
    {"Yearly Payment", 1600, 12},
    {"Active", 800, 3},
}};

}  // namespace vantrelisk::loan
