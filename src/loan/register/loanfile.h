#pragma once

#include <array>

#include "loan/register/loancolumns.h"
#include "shared/register/registerformat.h"

namespace vantrelisk::loan {

// The loan register's columns and a loan file's records: the 13 fields, then a carriage return.
// The file also holds the trailing blank row, so an empty register is one blank record.
inline constexpr std::array<RegisterColumn, kLoanColumnCount> kLoanColumns{{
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

inline constexpr RegisterFormat kLoanFormat{kLoanColumns, true};

static_assert(kLoanFormat.RecordLength() == 114);
static_assert(kLoanFormat.Offset(kActiveColumn) == 110);

}  // namespace vantrelisk::loan
